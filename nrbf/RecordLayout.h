// The member layout of every save record, as the record declares it, walked by the graph and
// dump conversions.
#pragma once

#include <string_view>

#include "nrbf/SaveRecords.h"

namespace fab::nrbf::detail {

using nrbf::ListOf;
using nrbf::list;

template <class R>
struct Layout {
    static constexpr std::string_view name = R::className;
    template <class X, class V>
    static void each(X& r, V&& v) {
        R::members(r, v);
    }
};

}  // namespace fab::nrbf::detail
