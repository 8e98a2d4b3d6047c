#pragma once

#include <QDate>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;

// The notification functions: the member's preferences and delivery channels, the inbox with
// its read and clear actions (read and cleared per member, so one member's clearing leaves the
// others' inbox as it was), and the registration of devices for push delivery. Notifications
// belong to a household and either to one member or to all of its members.
void registerNotificationFunctions(FunctionTable &table);

} // namespace fenlark::localbackend
