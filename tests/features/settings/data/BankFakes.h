/*
 * Lets a test drive the banks section by hand, with no backend behind it. The links fake records
 * the item id of each sync or unlink request and returns a publisher that stays open until the
 * test ends it with answer or refuse, so the state in between can be checked. The calls for link
 * tokens and the token exchange fail instead. New links go in through set, which also notifies,
 * while a change of access has to be announced by calling tell.
 */
#pragma once

// In-process stand-ins for the bank links store and the member's access, as the banks section
// reads them: the links are set by the test, and each call's answer is sent by it.

#include "features/bankconnections/exports/BankConnections.h"
#include "features/household/exports/HouseholdAccess.h"
#include "platform/reactive/Factories.h"
#include "platform/reactive/PassthroughSubject.h"

#include <vector>

namespace fenlark::settings::testing {

using bankconnections::BankConnection;
using bankconnections::PlaidCallError;
using bankconnections::SyncRequestResult;

// Only id, status and name are filled in, so link("a") is an active "Bank a". Creation and sync
// times and the permissions are not set here; a test that depends on them sets them itself.
inline BankConnection link(const char *id, const char *status = "active")
{
    BankConnection c;
    c.itemId = id;
    c.status = status;
    c.institutionName = std::string("Bank ") + id;
    return c;
}

inline PlaidCallError notConfigured()
{
    return bankconnections::PlaidStoreError::notConfigured();
}

// Call this after the code under test has made its request. The value is followed by the
// completion, so the subject is used up afterwards and another request needs a new one.
template<typename T>
inline void answer(const rx::PassthroughSubject<T, PlaidCallError> &subject, T value)
{
    subject.send(std::move(value));
    subject.send(rx::Completion<PlaidCallError>::finished());
}

// The request ends in an error without any value, and the subject is used up just as after an
// answer.
template<typename T>
inline void refuse(const rx::PassthroughSubject<T, PlaidCallError> &subject)
{
    subject.send(rx::Completion<PlaidCallError>::failure(notConfigured()));
}

class FakeLinks : public bankconnections::BankConnections
{
public:
    const std::vector<BankConnection> &connections() const override { return list; }
    bool hasLoaded() const override { return loaded; }
    void bind(backend::BackendCalls *) override {}
    rx::Publisher<std::string, PlaidCallError> createLinkToken() const override { return rx::fail<std::string>(notConfigured()); }
    rx::Publisher<std::string, PlaidCallError> createUpdateLinkToken(const std::string &) const override
    {
        return rx::fail<std::string>(notConfigured());
    }
    rx::Publisher<bankconnections::ExchangeResult, PlaidCallError> exchangePublicToken(const std::string &, const std::optional<std::string> &,
                                                                       const std::optional<std::string> &, bool) const override
    {
        return rx::fail<bankconnections::ExchangeResult>(notConfigured());
    }
    // The interface's method is const, so the record of ids is mutable. The publisher comes from
    // the subject held at the time of the call; replacing syncAnswer later affects only later
    // requests.
    rx::Publisher<SyncRequestResult, PlaidCallError> requestSync(const std::string &itemId) const override
    {
        syncs.push_back(itemId);
        return syncAnswer.publisher();
    }
    rx::Publisher<bool, PlaidCallError> unlinkConnection(const std::string &itemId) const override
    {
        unlinks.push_back(itemId);
        return unlinkAnswer.publisher();
    }
    void reportLinkExit(const bankconnections::PlaidLinkExitDetails &, bool) override {}

    // The list and the loaded flag are stored before either signal goes out, so a slot that reads
    // the store while being notified sees the new state. An empty list also counts as loaded.
    void set(std::vector<BankConnection> links)
    {
        list = std::move(links);
        loaded = true;
        Q_EMIT connectionsChanged();
        Q_EMIT hasLoadedChanged();
    }

    std::vector<BankConnection> list;
    bool loaded = false;
    mutable std::vector<std::string> syncs;
    mutable std::vector<std::string> unlinks;
    rx::PassthroughSubject<SyncRequestResult, PlaidCallError> syncAnswer;
    rx::PassthroughSubject<bool, PlaidCallError> unlinkAnswer;
};

class FakeAccess : public household::HouseholdAccess
{
public:
    bool isReadOnly() const override { return readOnly; }
    const std::vector<Member> &members() const override { return none; }
    // Setting readOnly alone emits nothing; this is what makes a listener read it again.
    void tell() { Q_EMIT changed(); }

    bool readOnly = false;
    std::vector<Member> none;
};

} // namespace fenlark::settings::testing
