// References between components: each component declares the components it uses as Ref
// members, and the assembly fills every one of them by type, so no reference can be forgotten.
#pragma once

#include <string>
#include <vector>

namespace fab {

class Wired;

// Whether a reference must be set once the game is assembled.
enum class Need {
    Required,  // the wiring check fails, naming the reference, while it is unset
    Absent,    // absent by design: it stays unset unless a test rig sets it
};

// A key per component type, usable while the type is only declared.
using TypeKey = const void*;
template <class T>
struct TypeKeyOf {
    static constexpr char tag = 0;
};
template <class T>
constexpr TypeKey typeKey() {
    return &TypeKeyOf<T>::tag;
}

class RefBase {
public:
    RefBase(const RefBase&) = delete;
    RefBase& operator=(const RefBase&) = delete;

    const char* name() const { return name_; }
    Need need() const { return need_; }
    TypeKey type() const { return type_; }
    bool isSet() const { return target_ != nullptr; }
    void* target() const { return target_; }
    // Set by the assembly with the component of this reference's type.
    void setTarget(void* target) { target_ = target; }

protected:
    RefBase(Wired* owner, const char* name, Need need, TypeKey type);
    ~RefBase() = default;

    void* target_ = nullptr;

private:
    const char* name_;
    Need need_;
    TypeKey type_;
};

// A pointer to another component, and read as one: DATA->prodIlosc, if (UPG), UPG.get().
template <class T>
class Ref final : public RefBase {
public:
    Ref(Wired* owner, const char* name, Need need = Need::Required) : RefBase(owner, name, need, typeKey<T>()) {}

    T* get() const { return static_cast<T*>(target_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }  // NOLINT(google-explicit-constructor): reads as a pointer
    // Test rigs point a reference at a replacement part.
    Ref& operator=(T* target) {
        target_ = target;
        return *this;
    }
    // Points at what other points at; the owner and name stay this reference's own.
    Ref& operator=(const Ref& other) {  // NOLINT(bugprone-unhandled-self-assignment): a pointer copy
        target_ = other.target_;
        return *this;
    }
    Ref(const Ref&) = delete;
};

// Base of every component that holds references: it keeps the list of its Ref members.
class Wired {
public:
    Wired() = default;
    Wired(const Wired&) = delete;
    Wired& operator=(const Wired&) = delete;

    const std::vector<RefBase*>& references() const { return refs_; }

protected:
    ~Wired() = default;

private:
    friend class RefBase;
    std::vector<RefBase*> refs_;
};

inline RefBase::RefBase(Wired* owner, const char* name, Need need, TypeKey type)
    : name_(name), need_(need), type_(type) {
    owner->refs_.push_back(this);
}

}  // namespace fab
