#pragma once

#include "features/accounts/exports/InvestmentAccountQuestion.h"
#include "platform/realtime/ClientError.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::investments {

// Why a call of the investment stores failed (an answer, a link token, a sync): no backend to
// send it to, or the backend's error unchanged.
struct InvestmentCallError
{
    static constexpr const char *kNotConfiguredText =
        QT_TRANSLATE_NOOP("InvestmentQuestions", "Bank connections aren't ready yet. Please try again in a moment.");

    std::optional<realtime::ClientError> backendError; // none: nothing was sent

    // The store's sentence, else the backend's mapped text, else `fallback`.
    std::string text(std::string_view fallback) const;
};
using InvestmentAnswerError = InvestmentCallError;

// What other pages read of the household's open investment questions: the list, its feed and
// the answers. The investment questions store implements it. Main thread only.
class InvestmentQuestions : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const std::optional<InvestmentAnswerError> &failure)>;

    explicit InvestmentQuestions(QObject *parent = nullptr);
    ~InvestmentQuestions() override;

    virtual const std::vector<InvestmentAccountQuestion> &questions() const = 0;
    // Binds the backend and opens the feed unless it is running.
    virtual void start(backend::BackendCalls *facade) = 0;
    // Says whether the account is an investment account; `done` runs once on the main thread.
    // The list changes only with the backend's next one.
    virtual void answer(const std::string &accountId, bool isInvestment, Done done) = 0;

Q_SIGNALS:
    void questionsChanged();
};

} // namespace fenlark::investments
