#pragma once

// What the status-rule tables of the sidebar share: a line as the table writes it and the
// comparison that names the failing row.
#include "navigation/RailStatus.h"

#include <gtest/gtest.h>

#include <optional>

namespace fenlark::testing {

using navigation::RailStatus;

inline RailStatus line(const char *text, RailStatus::Tone tone, std::optional<QString> label = std::nullopt,
                       bool flag = false)
{
    return RailStatus{QString::fromUtf8(text), tone, std::move(label), flag};
}

inline std::optional<RailStatus> none()
{
    return std::nullopt;
}

inline void expectStatus(const std::optional<RailStatus> &actual, const std::optional<RailStatus> &expected,
                         const char *row)
{
    SCOPED_TRACE(row);
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected)
        return;
    EXPECT_EQ(actual->text.toStdString(), expected->text.toStdString());
    EXPECT_EQ(actual->tone, expected->tone);
    EXPECT_EQ(actual->label.value_or("<none>").toStdString(), expected->label.value_or("<none>").toStdString());
    EXPECT_EQ(actual->flag, expected->flag);
}

} // namespace fenlark::testing
