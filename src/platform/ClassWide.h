// A class-wide value kept in the current world: declared where a static member would be, and read
// and written the same way (`LevelManager::THIS->...`, `InitScript::Coins += 5`,
// `LevelManager::OnWin.Add(...)`), but the value lives in the class's slot of the world's
// `ContextStore`, so every world has its own and a new world starts clean.
//
//     class LevelManager : public Component {
//         struct ClassState {           // one slot per class, its fields with their defaults
//             LevelManager* THIS = nullptr;
//             int Score = 0;
//         };
//       public:
//         static constexpr ClassWide<&ClassState::THIS> THIS{};
//         static constexpr ClassWide<&ClassState::Score> Score{};
//     };
//
// The proxy holds nothing; it cannot be copied, so `auto x = Class::Value;` does not compile
// (it would read the live value later instead of taking the value of the moment): write the type.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/ContextStore.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace vo {

namespace classwide {

template <class M>
struct FieldOf;
template <class S, class T>
struct FieldOf<T S::*> {
    using Slot = S;
    using Type = T;
};

// The members of a class-type value that are used through its name, forwarded.
template <class T, class Self>
struct Api {};

template <class... Args, class Self>
struct Api<Event<Args...>, Self> {
    uint32_t Add(typename Event<Args...>::Handler h) const { return Value().Add(std::move(h)); }
    void Remove(uint32_t token) const { Value().Remove(token); }
    void Clear() const { Value().Clear(); }
    void Invoke(Args... args) const { Value().Invoke(args...); }
    bool empty() const { return Value().empty(); }

  private:
    Event<Args...>& Value() const { return static_cast<const Self&>(*this).get(); }
};

template <class Self>
struct Api<std::string, Self> {
    bool empty() const { return Value().empty(); }
    size_t size() const { return Value().size(); }
    void clear() const { Value().clear(); }
    std::string substr(size_t pos = 0, size_t n = std::string::npos) const {
        return Value().substr(pos, n);
    }
    operator std::string_view() const { return Value(); }  // NOLINT: reads like the string

  private:
    std::string& Value() const { return static_cast<const Self&>(*this).get(); }
};

template <class U, class Self>
struct Api<Ref<U>, Self> {
    U* Get() const { return static_cast<const Self&>(*this).get().Get(); }
};

}  // namespace classwide

template <auto Field>
class ClassWide
    : public classwide::Api<typename classwide::FieldOf<decltype(Field)>::Type, ClassWide<Field>> {
    using Slot = typename classwide::FieldOf<decltype(Field)>::Slot;

  public:
    using Type = typename classwide::FieldOf<decltype(Field)>::Type;

    constexpr ClassWide() = default;
    ClassWide(const ClassWide&) = delete;
    ClassWide& operator=(const ClassWide&) = delete;

    // The value in the current world.
    Type& get() const { return CurrentContext().get<Slot>().*Field; }
    operator Type&() const { return get(); }  // NOLINT: reads like the static it replaces

    const ClassWide& operator=(Type v) const {
        get() = std::move(v);
        return *this;
    }
    // The address of this world's value, as of a variable.
    Type* operator&() const { return &get(); }
    // A pointer reads through; a class value shows its members.
    auto operator->() const {
        if constexpr (std::is_pointer_v<Type>)
            return get();
        else
            return &get();
    }

    template <class U>
    const ClassWide& operator+=(U&& v) const requires requires(Type& t) {
        t += std::forward<U>(v);
    }
    {
        get() += std::forward<U>(v);
        return *this;
    }
    template <class U>
    const ClassWide& operator-=(U&& v) const requires requires(Type& t) {
        t -= std::forward<U>(v);
    }
    {
        get() -= std::forward<U>(v);
        return *this;
    }
    Type& operator++() const requires std::is_arithmetic_v<Type> { return ++get(); }
    Type& operator--() const requires std::is_arithmetic_v<Type> { return --get(); }
    Type operator++(int) const requires std::is_arithmetic_v<Type> { return get()++; }
    Type operator--(int) const requires std::is_arithmetic_v<Type> { return get()--; }

    // Compared as the value (the standard's templates for strings would not see the conversion).
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, ClassWide>) &&
        requires(const Type& t, const U& u) {
        t == u;
    }
    friend bool operator==(const ClassWide& a, const U& b) { return a.get() == b; }
};

}  // namespace vo
