#pragma once

#include "features/savings/contribution/rules/ContributionRules.h"
#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/records/SavingsContributionRecord.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::savings {

class SavingsCalls;
class SavingsStore;

// The form of a manual deposit into or withdrawal from one goal, new or an edit of a recorded
// one: the goal card, the direction, amount, day and note, the preview of the goal after it, and
// the save through the store. A contribution that came from a transaction is not edited here: the
// form says so and offers only closing. It closes its panel after a save only while the panel
// still shows its route, so a late answer never closes a panel opened since. Main thread only.
class SavingsContributionForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the contribution panels")
    Q_PROPERTY(bool isEditing READ isEditing CONSTANT FINAL)
    Q_PROPERTY(bool isManual READ isManual CONSTANT FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString primaryTitle READ primaryTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString goalName READ goalName CONSTANT FINAL)
    Q_PROPERTY(QColor goalColor READ goalColor CONSTANT FINAL)
    Q_PROPERTY(bool hasProgress READ hasProgress CONSTANT FINAL)
    Q_PROPERTY(qreal progressFraction READ progressFraction CONSTANT FINAL)
    Q_PROPERTY(QString progressPercentText READ progressPercentText CONSTANT FINAL)
    Q_PROPERTY(QString savedText READ savedText CONSTANT FINAL)
    Q_PROPERTY(QString ofTargetText READ ofTargetText CONSTANT FINAL)
    Q_PROPERTY(fenlark::savings::contribution::kinds::Direction direction READ direction WRITE setDirection NOTIFY changed FINAL)
    Q_PROPERTY(QString directionCaption READ directionCaption NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed FINAL)
    // What the amount field lets be typed.
    Q_PROPERTY(QRegularExpression amountPattern READ amountPattern CONSTANT FINAL)
    // Why typed text gives no amount to add; empty while nothing is typed or it reads.
    Q_PROPERTY(QString amountProblem READ amountProblem NOTIFY changed FINAL)
    Q_PROPERTY(QString date READ dateKey WRITE setDateKey NOTIFY changed FINAL)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed FINAL)
    Q_PROPERTY(bool isDateExpanded READ isDateExpanded WRITE setDateExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY changed FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool showsPreview READ showsPreview NOTIFY changed FINAL)
    Q_PROPERTY(QString previewAmountText READ previewAmountText NOTIFY changed FINAL)
    Q_PROPERTY(QString previewPercentText READ previewPercentText NOTIFY changed FINAL)
    Q_PROPERTY(qreal previewFraction READ previewFraction NOTIFY changed FINAL)
    Q_PROPERTY(bool previewReachesGoal READ previewReachesGoal NOTIFY changed FINAL)

public:
    struct Dependencies
    {
        SavingsStore *store = nullptr;
        // The panel's presenter and the identity of the route the form was made for.
        shell::SlideOverPresenter *presenter = nullptr;
        QString routeId;
        bool canEdit = true;
        QLocale locale;
        QDate today;
    };

    // A new contribution to `goal`.
    SavingsContributionForm(Dependencies dependencies, const SavingsGoal &goal, QObject *parent = nullptr);
    // An edit of `contribution`.
    SavingsContributionForm(Dependencies dependencies, const SavingsContributionRecord &contribution, QObject *parent = nullptr);
    ~SavingsContributionForm() override;

    bool isEditing() const { return m_contribution.has_value(); }
    bool isManual() const { return !m_contribution || m_contribution->isManual(); }
    bool canEdit() const { return m_canEdit; }
    void setCanEdit(bool canEdit);
    QString title() const;
    QString primaryTitle() const;
    QString goalName() const { return m_goalName; }
    QColor goalColor() const { return m_goalColor; }
    bool hasProgress() const { return m_goal.has_value(); }
    qreal progressFraction() const;
    QString progressPercentText() const;
    QString savedText() const;
    QString ofTargetText() const;
    contribution::Direction direction() const { return m_direction; }
    void setDirection(contribution::Direction direction);
    QString directionCaption() const { return contribution::directionCaption(m_direction); }
    QString amountText() const { return m_amountText; }
    void setAmountText(const QString &text);
    QRegularExpression amountPattern() const;
    QString amountProblem() const;
    QString dateKey() const;
    void setDateKey(const QString &key);
    // "Mar 5, 2025"
    QString dateText() const;
    // Whether the day's calendar is open under its row.
    bool isDateExpanded() const { return m_isDateExpanded; }
    void setDateExpanded(bool expanded);
    QString note() const { return m_note; }
    void setNote(const QString &note);
    bool isSaving() const { return m_isSaving; }
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    bool hasError() const { return m_errorMessage.has_value(); }
    // A positive amount, a manual contribution, a household that may be edited, no save running.
    bool canSave() const;
    bool showsPreview() const;
    QString previewAmountText() const;
    QString previewPercentText() const;
    qreal previewFraction() const;
    bool previewReachesGoal() const;
    std::optional<double> signedAmount() const;

    Q_INVOKABLE void save();
    // Cancel and a successful save: the panel closes while it still shows this form's route.
    Q_INVOKABLE void closePanel();

Q_SIGNALS:
    void changed();
    // Before the panel closes: text editing ends.
    void closing();

private:
    std::optional<contribution::Preview> currentPreview() const;
    void setSaving(bool saving, std::optional<QString> error);

    QPointer<SavingsStore> m_store;
    QPointer<shell::SlideOverPresenter> m_presenter;
    QString m_routeId;
    bool m_canEdit = true;
    QLocale m_locale;
    std::optional<SavingsGoal> m_goal;
    std::optional<SavingsContributionRecord> m_contribution;
    QString m_goalName;
    QColor m_goalColor;
    contribution::Direction m_direction = contribution::Direction::Deposit;
    QString m_amountText;
    QDate m_date;
    bool m_isDateExpanded = false;
    QString m_note;
    bool m_isSaving = false;
    std::optional<QString> m_errorMessage;
    SavingsCalls *m_calls = nullptr;
};

} // namespace fenlark::savings
