#pragma once

#include <cstring>
#include <string>

// Text passed across the interface: the callee writes into a string that the caller owns.
class AAX_IString
{
public:
    virtual ~AAX_IString() = default;

    virtual const char* Get() const = 0;
    virtual void Set (const char* text) = 0;
};

class AAX_CString : public AAX_IString
{
public:
    AAX_CString() = default;
    AAX_CString (const char* text) : value (text != nullptr ? text : "") {}

    const char* Get() const override { return value.c_str(); }
    void Set (const char* text) override { value = text != nullptr ? text : ""; }

    bool operator== (const char* other) const { return other != nullptr && value == other; }
    bool operator!= (const char* other) const { return ! (*this == other); }

private:
    std::string value;
};
