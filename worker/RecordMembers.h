#ifndef RECORDMEMBERS_H
#define RECORDMEMBERS_H

// Each record lists its members once, as X(kind, name); these macros turn that list into
// the members (value-initialised: empty texts and lists, 0, false), member-wise equality
// and a visitor over the members in declaration order.
#define RECORD_DECLARE_MEMBER(kind, name) kind name{};
#define RECORD_COMPARE_MEMBER(kind, name) && name == other.name
#define RECORD_VISIT_MEMBER(kind, name) visit(#name, name);

#define RECORD_OPERATIONS(Type, MEMBERS)                                                \
    bool operator==(const Type &other) const { return true MEMBERS(RECORD_COMPARE_MEMBER); } \
    bool operator!=(const Type &other) const { return !(*this == other); }              \
    template<class Visitor> void forEachMember(Visitor &&visit) { MEMBERS(RECORD_VISIT_MEMBER) } \
    template<class Visitor> void forEachMember(Visitor &&visit) const { MEMBERS(RECORD_VISIT_MEMBER) }

#endif // RECORDMEMBERS_H
