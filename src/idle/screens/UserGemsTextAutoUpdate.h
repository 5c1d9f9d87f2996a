#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "idle/screens/IdleHub.h"

namespace engine {
class Text;
}

// A gem counter: keeps one or two labels on the player's gem count.
class UserGemsTextAutoUpdate : public engine::Component {
public:
    // The port to the hub's record (filled by the scene).
    engine::Ref<IdleHub> gameManager;
    // Shows the count as a whole number; may be empty.
    engine::Ref<engine::Text> totalGemsTextPro;
    // Shows the count as a whole number up to 1000, in the short big-number form above;
    // may be empty.
    engine::Ref<engine::Text> totalGemsText;

    // The text of totalGemsText for a count.
    static std::string ShortText(int userGems);

protected:
    void FixedUpdate() override;
};
