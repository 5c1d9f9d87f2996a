/*
 * Shares text or a picture through the browser's share sheet, and falls back to copying the text.
 * The JavaScript helpers answer 1 or 0 at once, while the sheet and the async clipboard finish
 * later, so their refusals reach only the console. A picture goes through a PNG in the temporary
 * folder, which the C++ side writes and the JavaScript side reads back by path.
 */
#include "engine/platform/web/WebSharing.h"

#include <emscripten.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/log/Debug.h"
#include "engine/platform/ScreenToast.h"
#include "engine/platform/ShareRequest.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"

namespace engine::web {
namespace {

EM_JS(int, splotchly_has_share_sheet, (), { return navigator.share ? 1 : 0; });

EM_JS(void, splotchly_share_text, (const char* text), {
    navigator.share({text : UTF8ToString(text)}).catch(function(e) {
        // Closing the sheet rejects the promise; catching it here keeps that from surfacing as an
        // unhandled rejection.
        console.log('share: the sheet closed without sharing (' + e.name + ')');
    });
});

// 1 when the sheet takes the picture; the file is read from the page's file system.
EM_JS(int, splotchly_share_file, (const char* text, const char* path, const char* name), {
    var bytes = FS.readFile(UTF8ToString(path));
    var file = new File([bytes], UTF8ToString(name), {
        type:
            'image/png'
    });
    if (!navigator.canShare || !navigator.canShare({files : [file]})) return 0;
    navigator.share({text : UTF8ToString(text), files : [file]}).catch(function(e) {
        console.log('share: the sheet closed without sharing (' + e.name + ')');
    });
    return 1;
});

// The async clipboard where the page may use it (a secure page: https or this machine), else
// the old copy command through a hidden text field.
EM_JS(int, splotchly_copy_text, (const char* text), {
    var value = UTF8ToString(text);
    if (navigator.clipboard && window.isSecureContext) {
        navigator.clipboard.writeText(value).catch(
            function(e) { console.log('share: the clipboard refused the text (' + e.name + ')'); });
        // The write is still pending here, so 1 means it was started, not that it finished.
        return 1;
    }
    var field = document.createElement('textarea');
    field.value = value;
    field.style.position = 'fixed';
    field.style.opacity = '0';
    document.body.appendChild(field);
    field.select();
    var copied = false;
    try {
        // This command copies the current selection, so the field has to be in the document and
        // selected first. It answers at once, unlike the async clipboard.
        copied = document.execCommand('copy');
    } catch (e) {
    }
    document.body.removeChild(field);
    return copied ? 1 : 0;
});

// Letters, digits, '-' and '_' only: the name becomes a file name.
std::string SafeFileName(std::string_view name) {
    std::string safe;
    for (const char c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_')
            safe += c;
    return safe.empty() ? "picture" : safe.substr(0, 64);
}

}  // namespace

WebSharing::WebSharing(std::shared_ptr<ScreenToast> toast) : toast_(std::move(toast)) {}

bool WebSharing::hasShareSheet() const { return splotchly_has_share_sheet() == 1; }

void WebSharing::Copy(const std::string& text) {
    if (splotchly_copy_text(text.c_str()) != 1) {
        Debug::LogWarning("share: the browser has no clipboard this page may write to");
        return;
    }
    // Reached only when the helper returned 1, so a page without a usable clipboard shows no
    // toast.
    if (toast_) toast_->Show(kToastText, kToastSeconds);
}

void WebSharing::ShareText(const ShareRequest& request) {
    if (hasShareSheet())
        splotchly_share_text(request.text.c_str());
    else
        Copy(request.text);
}

void WebSharing::ShareImage(const ShareRequest& request, const Texture& picture,
                            std::string_view pictureName) {
    const std::string name = SafeFileName(pictureName) + ".png";
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    // The order matters: an empty picture is never written, and the sheet gets the path only after
    // the PNG was written. Any step that fails drops through to copying the text.
    if (picture.width > 0 && picture.height > 0 && PngWriter::Write(file.string(), picture) &&
        hasShareSheet() &&
        splotchly_share_file(request.text.c_str(), file.c_str(), name.c_str()) == 1)
        return;
    // The error_code overload keeps a failed removal from throwing, so the text is still copied.
    std::error_code ec;
    std::filesystem::remove(file, ec);
    Copy(request.text);
}

}  // namespace engine::web
