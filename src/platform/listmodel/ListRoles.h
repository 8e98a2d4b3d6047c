#pragma once

#include "platform/listmodel/KeyedList.h"

// A role table whose roles are named after the row's fields, in order:
// `FENLARK_LIST_ROLES(R, key, title)` is `{{"key", field<&R::key>}, {"title", field<&R::title>}}`.
// A role named otherwise, or computed, is written out in full.
#define FENLARK_LIST_ROLES(Row, ...) {FENLARK_LIST_ROLES_EXPAND(FENLARK_LIST_ROLES_EACH(Row, __VA_ARGS__))}

// One rescan per field, up to 256 fields.
#define FENLARK_LIST_ROLES_EXPAND(...) FENLARK_LIST_ROLES_EXPAND3(FENLARK_LIST_ROLES_EXPAND3(FENLARK_LIST_ROLES_EXPAND3(FENLARK_LIST_ROLES_EXPAND3(__VA_ARGS__))))
#define FENLARK_LIST_ROLES_EXPAND3(...) FENLARK_LIST_ROLES_EXPAND2(FENLARK_LIST_ROLES_EXPAND2(FENLARK_LIST_ROLES_EXPAND2(FENLARK_LIST_ROLES_EXPAND2(__VA_ARGS__))))
#define FENLARK_LIST_ROLES_EXPAND2(...) FENLARK_LIST_ROLES_EXPAND1(FENLARK_LIST_ROLES_EXPAND1(FENLARK_LIST_ROLES_EXPAND1(FENLARK_LIST_ROLES_EXPAND1(__VA_ARGS__))))
#define FENLARK_LIST_ROLES_EXPAND1(...) __VA_ARGS__
#define FENLARK_LIST_ROLES_EACH(Row, member, ...)                                                                     \
    {#member, ::fenlark::listmodel::field<&Row::member>} __VA_OPT__(, FENLARK_LIST_ROLES_AGAIN FENLARK_LIST_ROLES_PARENS(Row, __VA_ARGS__))
#define FENLARK_LIST_ROLES_AGAIN() FENLARK_LIST_ROLES_EACH
#define FENLARK_LIST_ROLES_PARENS ()
