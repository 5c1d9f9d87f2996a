#pragma once

#include <string_view>

namespace engine {

// One field of a plain record as `JsonUtility` sees it: its JSON key and its member. A record
// lists its fields, in declaration order, from a static `JsonFields()` answering a tuple:
//
//     static constexpr auto JsonFields() {
//         return std::tuple{engine::JsonField{"level", &Save::level}, ...};
//     }
template <class Record, class Member>
struct JsonField {
    using member_type = Member;
    // The JSON key, normally the field's own name.
    std::string_view name;
    // The member it reads and writes.
    Member Record::*member;
};

// Lets `JsonField{"name", &Record::member}` deduce both types.
template <class Record, class Member>
JsonField(const char*, Member Record::*) -> JsonField<Record, Member>;

}  // namespace engine
