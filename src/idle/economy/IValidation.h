#pragma once

// The common face of the idle economy's tables: each keeps its progress in the preference
// store and can write it, read it back and remove it.
class IValidation {
public:
    virtual ~IValidation() = default;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
    virtual void DeleteData() = 0;
};
