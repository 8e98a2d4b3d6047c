<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccountHoldings</name>
    <message numerus="yes">
        <source>Held in %n account(s)</source>
        <translation>
            <numerusform>Held in %n account</numerusform>
            <numerusform>Held in %n accounts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>across %n account(s)</source>
        <translation>
            <numerusform>across %n account</numerusform>
            <numerusform>across %n accounts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Accounts</name>
    <message numerus="yes">
        <source>%n historical balance(s) imported. Current balance unchanged.</source>
        <translation>
            <numerusform>%n historical balance imported. Current balance unchanged.</numerusform>
            <numerusform>%n historical balances imported. Current balance unchanged.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n historical value(s) imported. Current balance unchanged.</source>
        <translation>
            <numerusform>%n historical value imported. Current balance unchanged.</numerusform>
            <numerusform>%n historical values imported. Current balance unchanged.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n historical value(s) imported.</source>
        <translation>
            <numerusform>%n historical value imported.</numerusform>
            <numerusform>%n historical values imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show all %n values</source>
        <translation>
            <numerusform>Show all %n values</numerusform>
            <numerusform>Show all %n values</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n account(s) are waiting to be linked or added. They won&apos;t sync until you finish.</source>
        <translation>
            <numerusform>%n account is waiting to be linked or added. They won&apos;t sync until you finish.</numerusform>
            <numerusform>%n accounts are waiting to be linked or added. They won&apos;t sync until you finish.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AccrualEditPanel</name>
    <message numerus="yes">
        <source>%1 every %n month(s) → %2 set aside</source>
        <translation>
            <numerusform>%1 every %n month → %2 set aside</numerusform>
            <numerusform>%1 every %n months → %2 set aside</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnalyticsOverview</name>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnalyticsWatchItems</name>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppleWalletImport</name>
    <message numerus="yes">
        <source>%Ln transaction(s)</source>
        <translation>
            <numerusform>%Ln transaction</numerusform>
            <numerusform>%Ln transactions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AssistantLauncher</name>
    <message numerus="yes">
        <source>Ask Fenlark Intelligence, %n new reply(s)</source>
        <translation>
            <numerusform>Ask Fenlark Intelligence, %n new reply</numerusform>
            <numerusform>Ask Fenlark Intelligence, %n new replies</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message numerus="yes">
        <source>Done, %n step(s)</source>
        <translation>
            <numerusform>Done, %n step</numerusform>
            <numerusform>Done, %n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AssistantProposalCard</name>
    <message numerus="yes">
        <source>Applied %n change(s)</source>
        <translation>
            <numerusform>Applied %n change</numerusform>
            <numerusform>Applied %n changes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undid %n change(s)</source>
        <translation>
            <numerusform>Undid %n change</numerusform>
            <numerusform>Undid %n changes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoriesHero</name>
    <message numerus="yes">
        <source>%n category(s)</source>
        <translation>
            <numerusform>%n category</numerusform>
            <numerusform>%n categories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoriesPage</name>
    <message numerus="yes">
        <source>%n hidden category(s)</source>
        <translation>
            <numerusform>%n hidden category</numerusform>
            <numerusform>%n hidden categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden category(s), expanded</source>
        <translation>
            <numerusform>%n hidden category, expanded</numerusform>
            <numerusform>%n hidden categories, expanded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden category(s), collapsed</source>
        <translation>
            <numerusform>%n hidden category, collapsed</numerusform>
            <numerusform>%n hidden categories, collapsed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoriesStatus</name>
    <message numerus="yes">
        <source>%n over</source>
        <extracomment>How many budget lines are over their budget, as &quot;2 over&quot;.</extracomment>
        <translation>
            <numerusform>%n over</numerusform>
            <numerusform>%n over</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryDetail</name>
    <message numerus="yes">
        <source>%n transaction(s) will be reassigned to &quot;%1&quot;. The category is hidden, not erased — it can be restored anytime.</source>
        <translation>
            <numerusform>%n transaction will be reassigned to &quot;%1&quot;. The category is hidden, not erased — it can be restored anytime.</numerusform>
            <numerusform>%n transactions will be reassigned to &quot;%1&quot;. The category is hidden, not erased — it can be restored anytime.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategorySplit</name>
    <message numerus="yes">
        <source>Use at most %n category(s).</source>
        <translation>
            <numerusform>Use at most %n category.</numerusform>
            <numerusform>Use at most %n categories.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message numerus="yes">
        <source>%n category(s)</source>
        <translation>
            <numerusform>%n category</numerusform>
            <numerusform>%n categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(s) budgeted at %1 for %2.</source>
        <translation>
            <numerusform>%n category budgeted at %1 for %2.</numerusform>
            <numerusform>%n categories budgeted at %1 for %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n day(s) left</source>
        <translation>
            <numerusform>%1 · %n day left</numerusform>
            <numerusform>%1 · %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bank connection(s) need attention</source>
        <translation>
            <numerusform>A bank connection needs attention</numerusform>
            <numerusform>%n bank connections need attention</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more categories over budget</source>
        <translation>
            <numerusform>%n more category over budget</numerusform>
            <numerusform>%n more categories over budget</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n debt(s) missing a real APR or payment</source>
        <translation>
            <numerusform>%n debt missing a real APR or payment</numerusform>
            <numerusform>%n debts missing a real APR or payment</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budget(s) drifted from your recent spending</source>
        <translation>
            <numerusform>%n budget drifted from your recent spending</numerusform>
            <numerusform>%n budgets drifted from your recent spending</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n proposed line(s) — review each before anything applies</source>
        <translation>
            <numerusform>%n proposed line — review each before anything applies</numerusform>
            <numerusform>%n proposed lines — review each before anything applies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Estimate · %n debt(s) missing a real APR or payment</source>
        <translation>
            <numerusform>Estimate · %n debt missing a real APR or payment</numerusform>
            <numerusform>Estimate · %n debts missing a real APR or payment</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Based on your last %n month(s)</source>
        <translation>
            <numerusform>Based on your last %n month</numerusform>
            <numerusform>Based on your last %n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1% funded · %n day(s) left</source>
        <translation>
            <numerusform>%1% funded · %n day left</numerusform>
            <numerusform>%1% funded · %n days left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recurring date(s) are stale</source>
        <translation>
            <numerusform>%n recurring date is stale</numerusform>
            <numerusform>%n recurring dates are stale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 +%n more</source>
        <translation>
            <numerusform>%1 +%n more</numerusform>
            <numerusform>%1 +%n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DebtEdit</name>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n payment</numerusform>
            <numerusform>%n payments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DebtPage</name>
    <message numerus="yes">
        <source>%1 more per month makes you debt-free %n month(s) sooner and saves %2 in interest.</source>
        <translation>
            <numerusform>%1 more per month makes you debt-free %n month sooner and saves %2 in interest.</numerusform>
            <numerusform>%1 more per month makes you debt-free %n months sooner and saves %2 in interest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 more per month makes you debt-free %n month(s) sooner.</source>
        <translation>
            <numerusform>%1 more per month makes you debt-free %n month sooner.</numerusform>
            <numerusform>%1 more per month makes you debt-free %n months sooner.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n debt(s) missing a real APR or payment</source>
        <translation>
            <numerusform>%1 of %n debt missing a real APR or payment</numerusform>
            <numerusform>%1 of %n debts missing a real APR or payment</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n debt(s) use(s) missing or estimated payoff inputs.</source>
        <translation>
            <numerusform>%n debt uses missing or estimated payoff inputs.</numerusform>
            <numerusform>%n debts use missing or estimated payoff inputs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n need(s) inputs</source>
        <translation>
            <numerusform>%n needs inputs</numerusform>
            <numerusform>%n need inputs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n input(s) need(s) confirming</source>
        <translation>
            <numerusform>%n input needs confirming</numerusform>
            <numerusform>%n inputs need confirming</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DebtPayoffChart</name>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remaining balance falls from %1 to zero over %n months, with %2 in projected interest.</source>
        <translation>
            <numerusform>Remaining balance falls from %1 to zero over %n month, with %2 in projected interest.</numerusform>
            <numerusform>Remaining balance falls from %1 to zero over %n months, with %2 in projected interest.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeletionTexts</name>
    <message numerus="yes">
        <source>Your account will be permanently deleted in &lt;b&gt;%n day(s)&lt;/b&gt; on %1. Most settings are locked until then.</source>
        <translation>
            <numerusform>Your account will be permanently deleted in &lt;b&gt;%n day&lt;/b&gt; on %1. Most settings are locked until then.</numerusform>
            <numerusform>Your account will be permanently deleted in &lt;b&gt;%n days&lt;/b&gt; on %1. Most settings are locked until then.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HoldingDetail</name>
    <message numerus="yes">
        <source>Across %n account(s)</source>
        <translation>
            <numerusform>Across %n account</numerusform>
            <numerusform>Across %n accounts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxLanes</name>
    <message numerus="yes">
        <source>Seen %n time(s) · %1% confidence</source>
        <translation>
            <numerusform>Seen %n time · %1% confidence</numerusform>
            <numerusform>Seen %n times · %1% confidence</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxRulesView</name>
    <message numerus="yes">
        <source>%1 · used %n time(s)</source>
        <extracomment>The rule&apos;s accounts and how often it was used: &quot;All accounts · used 3 times&quot;.</extracomment>
        <translation>
            <numerusform>%1 · used %n time</numerusform>
            <numerusform>%1 · used %n times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 · used %n time(s)</source>
        <extracomment>The rule&apos;s accounts, its effect on deposits and how often it was used: &quot;All accounts · deposits only · used 3 times&quot;.</extracomment>
        <translation>
            <numerusform>%1 · %2 · used %n time</numerusform>
            <numerusform>%1 · %2 · used %n times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InvestmentOrderings</name>
    <message numerus="yes">
        <source>Show %n smaller holding(s)</source>
        <translation>
            <numerusform>Show %n smaller holding</numerusform>
            <numerusform>Show %n smaller holdings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InvestmentsPage</name>
    <message numerus="yes">
        <source>Show %n smaller holding(s)</source>
        <translation>
            <numerusform>Show %n smaller holding</numerusform>
            <numerusform>Show %n smaller holdings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n account(s)</source>
        <translation>
            <numerusform>%n account</numerusform>
            <numerusform>%n accounts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n security(s)</source>
        <translation>
            <numerusform>%n security</numerusform>
            <numerusform>%n securities</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n position(s)</source>
        <translation>
            <numerusform>%n position</numerusform>
            <numerusform>%n positions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>held in %n account(s)</source>
        <translation>
            <numerusform>held in %n account</numerusform>
            <numerusform>held in %n accounts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MonthClose</name>
    <message numerus="yes">
        <source>%n transaction(s)</source>
        <translation>
            <numerusform>%n transaction</numerusform>
            <numerusform>%n transactions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NotificationInboxRow</name>
    <message numerus="yes">
        <source>%n sec.</source>
        <translation>
            <numerusform>%n sec.</numerusform>
            <numerusform>%n sec.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min.</source>
        <translation>
            <numerusform>%n min.</numerusform>
            <numerusform>%n min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr.</source>
        <translation>
            <numerusform>%n hr.</numerusform>
            <numerusform>%n hr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk.</source>
        <translation>
            <numerusform>%n wk.</numerusform>
            <numerusform>%n wk.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo.</source>
        <translation>
            <numerusform>%n mo.</numerusform>
            <numerusform>%n mo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr.</source>
        <translation>
            <numerusform>%n yr.</numerusform>
            <numerusform>%n yr.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecurringCalendar</name>
    <message numerus="yes">
        <source>%n day(s) late</source>
        <translation>
            <numerusform>%n day late</numerusform>
            <numerusform>%n days late</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation>
            <numerusform>in %n day</numerusform>
            <numerusform>in %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecurringConfirmations</name>
    <message numerus="yes">
        <source>%n past transaction(s) currently book(s) elsewhere.</source>
        <translation>
            <numerusform>%n past transaction currently books elsewhere.</numerusform>
            <numerusform>%n past transactions currently book elsewhere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n past transaction(s) updated. Future charges will book here automatically.</source>
        <translation>
            <numerusform>%n past transaction updated. Future charges will book here automatically.</numerusform>
            <numerusform>%n past transactions updated. Future charges will book here automatically.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecurringHero</name>
    <message numerus="yes">
        <source>%n tracked</source>
        <translation>
            <numerusform>%n tracked</numerusform>
            <numerusform>%n tracked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused, archived &amp; ended · %n</source>
        <translation>
            <numerusform>Paused, archived &amp; ended · %n</numerusform>
            <numerusform>Paused, archived &amp; ended · %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stale</source>
        <translation>
            <numerusform>%n stale</numerusform>
            <numerusform>%n stale</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecurringPage</name>
    <message numerus="yes">
        <source>%n new detection(s) waiting in the Inbox</source>
        <translation>
            <numerusform>%n new detection waiting in the Inbox</numerusform>
            <numerusform>%n new detections waiting in the Inbox</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecurringTreemapSection</name>
    <message numerus="yes">
        <source>See %n income series in the list</source>
        <translation>
            <numerusform>See %n income series in the list</numerusform>
            <numerusform>See %n income series in the list</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RefileRunTexts</name>
    <message numerus="yes">
        <source>%Ln deposit(s) is/are now (a) refund(s).</source>
        <translation>
            <numerusform>%Ln deposit is now a refund.</numerusform>
            <numerusform>%Ln deposits are now refunds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in (a) sealed month(s) stayed as it was/they were.</source>
        <translation>
            <numerusform>%n in a sealed month stayed as it was.</numerusform>
            <numerusform>%n in sealed months stayed as they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updating deposits… %Ln deposit(s) so far.</source>
        <translation>
            <numerusform>Updating deposits… %Ln deposit so far.</numerusform>
            <numerusform>Updating deposits… %Ln deposits so far.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %Ln deposit(s) because %1. %2</source>
        <translation>
            <numerusform>Stopped after %Ln deposit because %1. %2</numerusform>
            <numerusform>Stopped after %Ln deposits because %1. %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Couldn’t finish after %Ln deposit(s). %1 Try again.</source>
        <translation>
            <numerusform>Couldn’t finish after %Ln deposit. %1 Try again.</numerusform>
            <numerusform>Couldn’t finish after %Ln deposits. %1 Try again.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleResultTexts</name>
    <message numerus="yes">
        <source>Saving changes %Ln of these now, and possibly others it didn’t check.</source>
        <translation>
            <numerusform>Saving changes %Ln of these now, and possibly others it didn’t check.</numerusform>
            <numerusform>Saving changes %Ln of these now, and possibly others it didn’t check.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving changes %Ln of these now.</source>
        <translation>
            <numerusform>Saving changes %Ln of these now.</numerusform>
            <numerusform>Saving changes %Ln of these now.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are charge(s), and a refund rule only changes money coming in.</source>
        <translation>
            <numerusform>%Ln is a charge, and a refund rule only changes money coming in.</numerusform>
            <numerusform>%Ln are charges, and a refund rule only changes money coming in.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are spending, so this %1 category doesn’t apply.</source>
        <translation>
            <numerusform>%Ln is spending, so this %1 category doesn’t apply.</numerusform>
            <numerusform>%Ln are spending, so this %1 category doesn’t apply.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are income, so this %1 category doesn’t apply.</source>
        <translation>
            <numerusform>%Ln is income, so this %1 category doesn’t apply.</numerusform>
            <numerusform>%Ln are income, so this %1 category doesn’t apply.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Matches %Ln+ transactions</source>
        <translation>
            <numerusform>Matches %Ln+ transactions</numerusform>
            <numerusform>Matches %Ln+ transactions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Matches %Ln transaction(s)</source>
        <translation>
            <numerusform>Matches %Ln transaction</numerusform>
            <numerusform>Matches %Ln transactions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln was/were confirmed by someone and stay(s) as is unless you also update confirmed transactions.</source>
        <translation>
            <numerusform>%Ln was confirmed by someone and stays as is unless you also update confirmed transactions.</numerusform>
            <numerusform>%Ln were confirmed by someone and stay as is unless you also update confirmed transactions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are already filed this way.</source>
        <translation>
            <numerusform>%Ln is already filed this way.</numerusform>
            <numerusform>%Ln are already filed this way.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are caught by another of your rules first.</source>
        <translation>
            <numerusform>%Ln is caught by another of your rules first.</numerusform>
            <numerusform>%Ln are caught by another of your rules first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are in (a) sealed month(s) and won’t change.</source>
        <translation>
            <numerusform>%Ln is in a sealed month and won’t change.</numerusform>
            <numerusform>%Ln are in sealed months and won’t change.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln split transaction(s) is/are left alone.</source>
        <translation>
            <numerusform>%Ln split transaction is left alone.</numerusform>
            <numerusform>%Ln split transactions are left alone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transfer(s) is/are left alone.</source>
        <translation>
            <numerusform>%Ln transfer is left alone.</numerusform>
            <numerusform>%Ln transfers are left alone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rule saved. Changed %Ln transaction(s) so far; still checking older transactions…</source>
        <translation>
            <numerusform>Rule saved. Changed %Ln transaction so far; still checking older transactions…</numerusform>
            <numerusform>Rule saved. Changed %Ln transactions so far; still checking older transactions…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rule saved, but updating existing transactions stopped after %Ln transaction(s) because %1. New transactions follow the rule.</source>
        <translation>
            <numerusform>Rule saved, but updating existing transactions stopped after %Ln transaction because %1. New transactions follow the rule.</numerusform>
            <numerusform>Rule saved, but updating existing transactions stopped after %Ln transactions because %1. New transactions follow the rule.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rule saved, but updating existing transactions failed after %Ln transaction(s). New transactions follow the rule; save it again to retry.</source>
        <translation>
            <numerusform>Rule saved, but updating existing transactions failed after %Ln transaction. New transactions follow the rule; save it again to retry.</numerusform>
            <numerusform>Rule saved, but updating existing transactions failed after %Ln transactions. New transactions follow the rule; save it again to retry.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changed %Ln transaction(s).</source>
        <translation>
            <numerusform>Changed %Ln transaction.</numerusform>
            <numerusform>Changed %Ln transactions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln in (a) sealed month(s)</source>
        <translation>
            <numerusform>%Ln in a sealed month</numerusform>
            <numerusform>%Ln in sealed months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other(s)</source>
        <translation>
            <numerusform>%Ln other</numerusform>
            <numerusform>%Ln others</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln match</numerusform>
            <numerusform>%Ln matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 stayed as it was/they were.</source>
        <extracomment>The first sentence, then what was left as it was: &quot;Changed 3 transactions. 1 in a sealed month stayed as it was.&quot;</extracomment>
        <translation>
            <numerusform>%1 %2 stayed as it was.</numerusform>
            <numerusform>%1 %2 stayed as they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changed %Ln transaction(s) so far; still checking older transactions…</source>
        <translation>
            <numerusform>Changed %Ln transaction so far; still checking older transactions…</numerusform>
            <numerusform>Changed %Ln transactions so far; still checking older transactions…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavingsHero</name>
    <message numerus="yes">
        <source>%n envelope(s)</source>
        <translation>
            <numerusform>%n envelope</numerusform>
            <numerusform>%n envelopes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavingsRules</name>
    <message numerus="yes">
        <source>Funded over %n contribution(s) — nice work.</source>
        <translation>
            <numerusform>Funded over %n contribution — nice work.</numerusform>
            <numerusform>Funded over %n contributions — nice work.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SecondLookSection</name>
    <message numerus="yes">
        <source>%1 · tracked as income %2, but %n deposit(s) is/are booked as refunds</source>
        <translation>
            <numerusform>%1 · tracked as income %2, but a deposit is booked as a refund</numerusform>
            <numerusform>%1 · tracked as income %2, but %n deposits are booked as refunds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SidebarStatus</name>
    <message numerus="yes">
        <source>%n stale</source>
        <translation>
            <numerusform>%n stale</numerusform>
            <numerusform>%n stale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to review</source>
        <extracomment>How many items wait in the Inbox, as &quot;6 to review&quot;; the count is written whole.</extracomment>
        <translation>
            <numerusform>%1 to review</numerusform>
            <numerusform>%1 to review</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TeamTexts</name>
    <message numerus="yes">
        <source>%n member(s)</source>
        <translation>
            <numerusform>%n member</numerusform>
            <numerusform>%n members</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionsBulk</name>
    <message numerus="yes">
        <source>Marked %n transaction(s) as transfer(s)</source>
        <translation>
            <numerusform>Marked %n transaction as a transfer</numerusform>
            <numerusform>Marked %n transactions as transfers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n linked to their other account</source>
        <translation>
            <numerusform>%n linked to their other account</numerusform>
            <numerusform>%n linked to their other account</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unmatched (no reliable match)</source>
        <translation>
            <numerusform>%n unmatched (no reliable match)</numerusform>
            <numerusform>%n unmatched (no reliable match)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already linked</source>
        <translation>
            <numerusform>%n already linked</numerusform>
            <numerusform>%n already linked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (sealed month)</source>
        <translation>
            <numerusform>%n skipped (sealed month)</numerusform>
            <numerusform>%n skipped (sealed month)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restored %n transaction(s).</source>
        <translation>
            <numerusform>Restored %n transaction.</numerusform>
            <numerusform>Restored %n transactions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed since, left as is.</source>
        <translation>
            <numerusform>%n changed since, left as is.</numerusform>
            <numerusform>%n changed since, left as is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a sealed month, left as is.</source>
        <translation>
            <numerusform>%n in a sealed month, left as is.</numerusform>
            <numerusform>%n in a sealed month, left as is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transfer(s) skipped</source>
        <translation>
            <numerusform>%n transfer skipped</numerusform>
            <numerusform>%n transfers skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in sealed months</source>
        <translation>
            <numerusform>%n in sealed months</numerusform>
            <numerusform>%n in sealed months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transaction(s) selected</source>
        <extracomment>The count is drawn apart, before this text.</extracomment>
        <translation>
            <numerusform>transaction selected</numerusform>
            <numerusform>transactions selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n transactions to mark as transfers.</source>
        <translation>
            <numerusform>Select up to %n transactions to mark as transfers.</numerusform>
            <numerusform>Select up to %n transactions to mark as transfers.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrendChanges</name>
    <message numerus="yes">
        <source>%1 charge(s)</source>
        <translation>
            <numerusform>%1 charge</numerusform>
            <numerusform>%1 charges</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrendSignals</name>
    <message numerus="yes">
        <source>Within budget %1% of the time (last %n month(s))</source>
        <translation>
            <numerusform>Within budget %1% of the time (last %n month)</numerusform>
            <numerusform>Within budget %1% of the time (last %n months)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n month</numerusform>
            <numerusform>%n months</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>fenlark::app::LocalDataNotices</name>
    <message numerus="yes">
        <source>%n record(s) could not be read; the rest of your data is fine.</source>
        <translation>
            <numerusform>%n record could not be read; the rest of your data is fine.</numerusform>
            <numerusform>%n records could not be read; the rest of your data is fine.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>fenlark::imports::ImportView</name>
    <message numerus="yes">
        <source>%n New Category(s) Will Be Created</source>
        <translation>
            <numerusform>%n New Category Will Be Created</numerusform>
            <numerusform>%n New Categories Will Be Created</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n row(s)</source>
        <translation>
            <numerusform>%1 · %n row</numerusform>
            <numerusform>%1 · %n rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>fenlark::recurring::RecurringLinkPanelModel</name>
    <message numerus="yes">
        <source>%n transaction(s) moved. Future matches will join it automatically.</source>
        <translation>
            <numerusform>%n transaction moved. Future matches will join it automatically.</numerusform>
            <numerusform>%n transactions moved. Future matches will join it automatically.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>fenlark::transactions::TransactionsPageModel</name>
    <message numerus="yes">
        <source>%Ln transaction(s) in search</source>
        <translation>
            <numerusform>%Ln transaction in search</numerusform>
            <numerusform>%Ln transactions in search</numerusform>
        </translation>
    </message>
</context>
</TS>
