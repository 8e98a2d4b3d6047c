#pragma once

#include "backend/records/RecordCodec.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonValue>

#include <optional>
#include <string>

namespace fenlark::localbackend::fixture {

// A function's reply read as the app reads it; a reply the record refuses fails the test.
template<class Record>
std::optional<Record> decodedReply(const QJsonValue &reply)
{
    const std::string json = QJsonDocument::fromVariant(reply.toVariant()).toJson(QJsonDocument::Compact).toStdString();
    auto record = records::decode<Record>(json.empty() ? "null" : json);
    EXPECT_TRUE(record) << json.substr(0, 400);
    return record ? std::optional<Record>(std::move(*record)) : std::nullopt;
}

} // namespace fenlark::localbackend::fixture
