#pragma once
// The field list of a serialised record: each record names its fields once, in declared order,
// and every reader, writer and field walk works from that one list.
//
//     struct Score { int Points = 0; int Lives = 0; };
//     DETAILER_SERIALIZE(Score, Points, Lives)      // after the struct, same namespace
//
// or, inside the struct (a hidden friend, for nested or private-member records):
//     DETAILER_SERIALIZE_INSIDE(Score, Points, Lives)
//
// A legacy member name accepted on read is declared next to the record:
//     inline std::vector<Engine::Json::FieldAlias> DetailerAliases(Engine::Json::Tag<Score>)
//     { return {{"Points", "Hits"}}; }             // Points was saved as Hits
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Json {

// Carries the record type to the hook functions, found by argument-dependent lookup. A tag
// rather than a pointer, so a derived record never silently picks up its base's field list.
template <typename T>
struct Tag {};

template <typename Class, typename Member>
struct Field {
    const char* Name;
    Member Class::*Pointer;
};

template <typename Class, typename Member>
constexpr Field<Class, Member> MakeField(const char* name, Member Class::*pointer)
{
    return {name, pointer};
}

// Another name the reader accepts for a field when the field's own name is absent or null.
struct FieldAlias {
    std::string_view FieldName;
    std::string_view Alias;
};

template <typename T>
concept Record = requires { DetailerFields(Tag<std::remove_cv_t<T>>{}); };

template <typename T>
concept HasAliases = requires { DetailerAliases(Tag<std::remove_cv_t<T>>{}); };

template <Record T>
constexpr auto FieldsOf()
{
    return DetailerFields(Tag<std::remove_cv_t<T>>{});
}

template <Record T>
constexpr std::size_t FieldCount()
{
    return std::tuple_size_v<decltype(FieldsOf<T>())>;
}

// Calls visit(name, member) for every serialised field of record, in declared order.
template <Record T, typename Visit>
void ForEachField(T& record, Visit&& visit)
{
    std::apply([&](const auto&... field) { (visit(std::string_view(field.Name), record.*(field.Pointer)), ...); },
               FieldsOf<T>());
}

} // namespace Engine::Json

// The field list is the one place that spells member names, so a small macro stringifies them.
#define DETAILER_JSON_PARENS ()
// Each rescan peels one field; 4^4 rescans allow up to 256 fields.
#define DETAILER_JSON_EXPAND(...) DETAILER_JSON_EXPAND4(DETAILER_JSON_EXPAND4(DETAILER_JSON_EXPAND4(DETAILER_JSON_EXPAND4(__VA_ARGS__))))
#define DETAILER_JSON_EXPAND4(...) DETAILER_JSON_EXPAND3(DETAILER_JSON_EXPAND3(DETAILER_JSON_EXPAND3(DETAILER_JSON_EXPAND3(__VA_ARGS__))))
#define DETAILER_JSON_EXPAND3(...) DETAILER_JSON_EXPAND2(DETAILER_JSON_EXPAND2(DETAILER_JSON_EXPAND2(DETAILER_JSON_EXPAND2(__VA_ARGS__))))
#define DETAILER_JSON_EXPAND2(...) DETAILER_JSON_EXPAND1(DETAILER_JSON_EXPAND1(DETAILER_JSON_EXPAND1(DETAILER_JSON_EXPAND1(__VA_ARGS__))))
#define DETAILER_JSON_EXPAND1(...) __VA_ARGS__
#define DETAILER_JSON_FIELDS(Type, first, ...) \
    ::Engine::Json::MakeField(#first, &Type::first) __VA_OPT__(, DETAILER_JSON_FIELDS_AGAIN DETAILER_JSON_PARENS(Type, __VA_ARGS__))
#define DETAILER_JSON_FIELDS_AGAIN() DETAILER_JSON_FIELDS

#define DETAILER_JSON_FIELD_LIST(Type, ...) \
    constexpr auto DetailerFields(::Engine::Json::Tag<Type>) \
    { \
        return std::make_tuple(DETAILER_JSON_EXPAND(DETAILER_JSON_FIELDS(Type, __VA_ARGS__))); \
    }

#define DETAILER_SERIALIZE(Type, ...) inline DETAILER_JSON_FIELD_LIST(Type, __VA_ARGS__)
#define DETAILER_SERIALIZE_INSIDE(Type, ...) friend DETAILER_JSON_FIELD_LIST(Type, __VA_ARGS__)
