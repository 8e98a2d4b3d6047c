<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AccountCategoryPickerMenu</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountCheckRow</name>
    <message>
        <source>Amount is correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noted — still being checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I’ve seen this</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountChooserCard</name>
    <message>
        <source>Search accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No accounts found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountDetailAlert</name>
    <message>
        <source>Unable to update account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountDetailHeaderCard</name>
    <message>
        <source>Account menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private · Only you can see this account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountDetailPanel</name>
    <message>
        <source>Shared from Apple Wallet on a household member&apos;s iPhone. It updates when that iPhone opens Fenlark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer and credit card payment categories are fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountDetailScreen</name>
    <message>
        <source>Delete account?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountDetailTransactions</name>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading more transactions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No activity yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions for this account will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountEmptyNote</name>
    <message>
        <source>No activity yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions for this account will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountHoldings</name>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holdings · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort holdings, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No positions reported for this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holdings are on the way — they appear after the next sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This institution doesn&apos;t share holdings for this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holdings aren&apos;t available for this account right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holdings are unavailable right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bank connection isn&apos;t sharing investment holdings yet. Allow it once to see positions and allocation for this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A household editor can turn on holdings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person who connected this bank can turn on holdings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No price dates reported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices as of %1 (oldest %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices as of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holdings received %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated %1 at the %2 market close. Your bank&apos;s value above stays the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices may be out of date. Your bank last priced these positions on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positions add up to %1 more than the balance the bank reported. The account value above uses the bank&apos;s balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds &amp; ETFs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other / unpriced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 versus cost basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Held in %n account(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>across %n account(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AccountHoldingsLinkRow</name>
    <message>
        <source>Holdings and allocation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountHoldingsPositions</name>
    <message>
        <source>Other / unpriced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance not covered by listed positions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountHoldingsSection</name>
    <message>
        <source>Loading holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountIssue</name>
    <message>
        <source>Review recurring payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open bank connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View activity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountRow</name>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holdings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSetupCard</name>
    <message>
        <source>Match found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSetupChoices</name>
    <message>
        <source>Suggested matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other existing accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bank accounts are set to link to %1. Choose another account for one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up bank accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up %1 accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountSetupPanel</name>
    <message>
        <source>Some of these bank accounts look like accounts you already track. Link them to keep your existing history — syncing picks up from today. Creating a new account imports the bank&apos;s transaction history instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountTexts</name>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your first name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names can be at most 100 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names stay on one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data stays on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data stays safely synced to your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You sign in with your e-mail address and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use it the next time you sign in. Your other sessions were signed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You sign in with your e-mail address and password. Changing the password signs you out everywhere else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your current password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords need at least 8 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A password has at most 1024 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new passwords don&apos;t match.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountTotalsRow</name>
    <message>
        <source>Account totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountTrustBadge</name>
    <message>
        <source>Matches bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconciled · %1</source>
        <comment>a month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lender balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off by %1</source>
        <comment>an amount</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountType</name>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountValueCardRow</name>
    <message>
        <source>Delete value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountValueDeleteSheet</name>
    <message>
        <source>Delete this value?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountValueHistoryCard</name>
    <message>
        <source>Value history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record what this account is worth on a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountValueHistorySection</name>
    <message>
        <source>Value history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No values recorded yet. Record what this account is worth to track it over time. Recording a value makes it the balance from then on; transactions won&apos;t change the balance after that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Accounts</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already connected. Connect it again only if you have a second login there, like a separate business account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t start bank connection. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t finish linking your bank. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t add this account. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ll add this to Debt automatically once it carries a balance owed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount Owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value As Of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value as of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A home, vehicle, or anything else you own. You&apos;ll update its value over time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add when you got it too, or clear the purchase price.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the purchase price too, or clear the Owned since date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owned since must be before the Value as of date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a purchase price of zero or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a value of zero or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter what it&apos;s worth today. Add when you got it and what you paid so your net worth history starts there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose institution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home · Manual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle · Manual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other asset · Manual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No limit set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 limit · %2 utilized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance owed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaiting balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Transactions do not change the balance owed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value as of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your card issuer owes you this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Books are reconciled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to review or close another month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the month to lock these numbers in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your records and the bank disagree. Reconcile to find it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the month once the latest balance arrives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconcile this account against your statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account stopped syncing. Click to sign in to %1 again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank link needs attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account stopped syncing. The person who connected this bank can reconnect it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop syncing keeps the account and transactions as manual history. Delete account and history permanently removes this account&apos;s transactions. Transfer entries in other accounts are kept but detached from this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account and history permanently removes this account&apos;s transactions. Transfer entries in other accounts are kept but detached from this account. If there is no history, only the account record is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Syncing, Keep Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Account and History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trend data yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One balance recorded. More history is needed to show a trend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One value recorded. Update the value over time to see a trend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance owed trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 (%2) to %3 (%4), low %5, high %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import older loan balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import older values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste up to 120 statement balances, one per line: YYYY-MM-DD,balance. Use positive amounts owed without currency symbols or commas in the amount. Dates must precede your current balance date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste up to 120 account values from your statements, one per line as date,value (for example 2026-01-31,52000.00). Dates like 01/31/2026 or Jan 31, 2026 and amounts like $52,000.00 also work. Dates must be before the first value your bank reported. Imported values add history only; your bank&apos;s value stays the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste up to 120 account values from your statements, one per line as date,value (for example 2026-01-31,52000.00). Dates like 01/31/2026 or Jan 31, 2026 and amounts like $52,000.00 also work. The newest value becomes this account&apos;s balance, as with Update value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan balance history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment value history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not import. Use dates before the current balance, one date and positive amount per line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not import. Use one date,value per line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n historical balance(s) imported. Current balance unchanged.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n historical value(s) imported. Current balance unchanged.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n historical value(s) imported.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Lender Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Transactions do not change this balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update balance using the amount owed and date on your statement. Payments, interest, taxes, and insurance entered as activity do not change this balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, it holds investments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup saved for later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick it back up from Accounts or your notifications. These accounts won&apos;t sync until you finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t start reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing will resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to stop syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account and transactions were kept and can now be managed manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account and its transaction history were permanently deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to disconnect bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic syncing is off. Your accounts and transactions were kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save your answer. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading more…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide account coming soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will be enabled when account visibility states are finalized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close account flow coming soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed-status tracking will ship with account lifecycle updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t change category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category: %1. Change category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Manual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 •••• %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lender balance · last synced %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement balance · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for your lender to report a balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm balance using your latest loan statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Wallet · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what to do with %1. Deleting is permanent and removes this account&apos;s transaction history from Fenlark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop syncing keeps the account and all transactions, converts it to manual tracking, and prevents this bank account from being recreated by future syncs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account and history removes this account&apos;s transactions. Linked transfer entries in other accounts are kept, but their connection to this deleted account is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account has no transaction history, so deleting it only removes the account record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop syncing, keep data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account and history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This unlinks %1 and stops automatic transaction syncing. The connection is also removed at Plaid, so your bank credentials are no longer linked. Your accounts and existing transactions are kept and can be managed manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish setting up %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some accounts are waiting to be linked or added. They won&apos;t sync until you finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is %1 an investment account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>•••• %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual account • •••• %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 utilized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash &amp; bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property &amp; valuables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change excluding %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what needs a look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person who connected this bank can reconnect it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t finish setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest statement, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapses statement details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expands statement details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading statement details…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement details aren&apos;t available for this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement details are unavailable. Check your card issuer for the amount due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid · was due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid · issued %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Issued %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posted payments recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated statement remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Show all %n values</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reported by your bank, with older values you imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reported by your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First recorded value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 since previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−%1 since previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An asset needs at least one value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another value is still being deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete value for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This removes the %1 value from %2 for %3. If it&apos;s the newest value, the balance goes back to the one before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed the %1 value from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No values yet. Update the value to record what this is worth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record what this investment is worth to track its value. Once you record a value, the latest value becomes this account&apos;s balance from then on, and transactions no longer change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the %1 value from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The next most recent value becomes the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 With no values left, the balance goes back to what your transactions add up to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most recent value is the balance. An earlier date adds history without changing today&apos;s balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once you record a value, the latest value becomes this account&apos;s balance from then on, and transactions no longer change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces the %1 value already recorded for this date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t delete value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save the value. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n account(s) are waiting to be linked or added. They won&apos;t sync until you finish.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Your bank reports it as a cash management account. If it holds stocks or funds, we&apos;ll show its holdings and allocation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reports it as a cash management account. If it holds stocks or funds, we&apos;ll show its holdings and allocation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values can&apos;t be saved yet. Please try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another value is still being deleted. Try again when it&apos;s done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value history is unavailable right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t delete that value. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t delete this value. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <comment>the balance now, on a trend</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment was due %1 and %2 of this statement is still unpaid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank has not updated this statement lately, so these figures may be out of date.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountsEmptyState</name>
    <message>
        <source>No accounts yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a bank, add Apple Wallet, or add an account you track yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountsHeaderActions</name>
    <message>
        <source>Manage banks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountsPage</name>
    <message>
        <source>Updating accounts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No accounts match this filter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccountsShellPage</name>
    <message>
        <source>Delete account?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect bank connection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccrualEditPanel</name>
    <message>
        <source>Edit set-aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a little aside each month so a lumpy bill never lands as a surprise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. State Farm auto insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every (months)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sure yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sure yet — track the schedule and learn from the first bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t update set-aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-aside updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 every %n month(s) → %2 set aside</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No amount yet — we&apos;ll track the schedule and start setting aside once the first bill teaches us the amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount to preview the monthly set-aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give this expense a name, like State Farm or Property tax.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interval must be a whole number of months, at least 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The interval can be at most %1 months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount greater than zero, or choose “not sure yet”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount of at most %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2/mo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActiveHouseholdModel</name>
    <message>
        <source>Choose a household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to switch household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The household could not be activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t accept invitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve been invited to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAccountChooser</name>
    <message>
        <source>Add an Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how you&apos;d like to add this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link a bank account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Securely connect your bank and sync transactions automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a manual account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track an account by entering balances and transactions yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAccountExitNotice</name>
    <message>
        <source>Add manually</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAccountView</name>
    <message>
        <source>Already connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddCategoryForm</name>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backend is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddCategoryView</name>
    <message>
        <source>Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches this transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatible groups are still loading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional. Pick an emoji to show alongside the color.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddTransactionState</name>
    <message>
        <source>Card Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add at least two accounts before recording a transfer or payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add at least one account and category before recording transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a description.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a different account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddTransactionView</name>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer/Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyticsDerived</name>
    <message>
        <source>%1 hasn&apos;t started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to report yet. Set budgets now and you&apos;ll see how the month tracks once it opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No category is over or close to its budget, and nothing large is unbudgeted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No category finished over its budget, and nothing large went unbudgeted in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No activity to analyze yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions recorded in %1 will appear here as they land.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions were recorded in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyticsOverview</name>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trends · 3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending by category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading analytics for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spent in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over budget by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under budget by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hasn&apos;t started yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was recorded in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been spent in %1 yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget was set for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget is set for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% of the %2 budget used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% of the %2 budget used so far. Too early to project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs your usual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough history yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By %1, vs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-month average %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Months in a row at or under plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Through %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-budget streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% of spending · smaller categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% of spending · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projection: spent so far plus what you usually spend in the rest of a month (last %1 months).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What stood out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to watch until %1 starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing needs attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts with full history only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refunds exceeding spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories with more refunds than spending this month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs the same days of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spending recorded this month yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spending was recorded in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending by category: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 budget at the current pace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyticsPage</name>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analytics view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyticsSkeleton</name>
    <message>
        <source>vs your usual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-budget streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending by category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyticsStatus</name>
    <message>
        <source>Over budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under pace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyticsStore</name>
    <message>
        <source>Still reconnecting to your account. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load analytics. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalyticsWatchItems</name>
    <message>
        <source>%1 just over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2% over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left with %2 to go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2% of %3 spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AppLock</name>
    <message>
        <source>Face ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optic ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a login password in System Settings to use this lock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t verify it&apos;s you. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Fenlark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on %1 for Fenlark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off %1 for Fenlark.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppLockOverlayView</name>
    <message>
        <source>Fenlark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked to keep your finances private.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocks with </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleWallet</name>
    <message>
        <source>Apple Wallet isn&apos;t available on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Wallet isn&apos;t ready yet. Please try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark doesn&apos;t have access to Apple Wallet. Allow it in Settings › Apps › Wallet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Wallet is already shared from another iPhone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another iPhone is now sharing this Apple Wallet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apple Wallet sharing isn&apos;t available yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleWalletImport</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting up Apple Wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;re bringing in your history from Wallet on this iPhone and checking every balance, so your numbers are complete when you arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost done. Matching each balance to Wallet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Apple Wallet accounts and balances are ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Anything already imported is saved, and trying again continues from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A long Wallet history can take a few minutes. Keep Fenlark open; if you leave, the import pauses and picks up where it left off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue in the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to Apple Wallet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing your transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching balances</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln transaction(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · back to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppleWalletImportView</name>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantAskAboutButton</name>
    <message>
        <source>Ask about this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Fenlark Intelligence about this</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantComposerView</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantDoneSteps</name>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantFocus</name>
    <message>
        <source>This item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A transaction&apos;s title and its day, as &quot;Coffee Shop · Mar 7&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantFocusChip</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantHistory</name>
    <message>
        <source>Search archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search conversations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No conversations match that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing archived. Right-click a conversation to archive it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No conversations yet. Ask a question to start one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantHistoryView</name>
    <message>
        <source>Conversations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still finishing the last answer. You can switch conversations in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t load your conversations. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New reply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this conversation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its messages and suggested changes are removed. Changes you already applied stay.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantIntro</name>
    <message>
        <source>Answers questions from your own Fenlark data: spending, budgets, bills, goals, balances, and more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepares changes for you to approve, like budgets, Needs review, bills, and goals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets reminders when you ask, and can send you a short weekly note if you turn it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stay in control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing changes until you approve it, unless you turn on auto-apply for small, low-risk changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most applied changes can be undone for 7 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you ask it to remember something, like a goal, it keeps that for you only. You can see and delete what it remembers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it won’t do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It can’t move money, or sign off on or seal a month. It shows you where to do that in the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It can be wrong, so check anything important.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It isn’t financial advice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers are worked out on this computer from the data you can see. Nothing you ask or that it looks up leaves this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It never reads account numbers, bank logins, or a partner’s private accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weekly note, if you turn it on, is worked out the same way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversations stay until you delete them or your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can turn it off any time; that also deletes what it remembers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To answer, it looks up what each question needs from what you can see and sends it with your message: transactions (merchants, bank descriptions, amounts, categories, notes, and tags), account and bank names, balances, budgets, bills, cash flow, debts, goals, and investments, including each holding’s name, ticker, and quantity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It also sends your household members’ first names and internal member IDs, your time zone, questions you’ve asked a partner, and anything you’ve asked it to remember.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It never receives account numbers, bank logins, or a partner’s private accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requests go through Convex AI Gateway to our AI model provider, currently Anthropic, with zero-data-retention routing, so the provider doesn’t keep them after answering. They’re never used to train AI models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weekly note, if you turn it on, uses the same data and provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning it on lets it read the data you can see, on this computer, to answer you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning it on lets it send your messages and the data you can see to our AI model provider, currently Anthropic, to answer you, as described on the previous page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can turn it off any time from the chat’s menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantLauncher</name>
    <message>
        <source>Ask Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Ask Fenlark Intelligence, %n new reply(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AssistantMemorySection</name>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Things you asked Fenlark Intelligence to remember. Only you see these.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing yet. Try something like “Remember we’re saving for a house.”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t load what it remembers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear everything it remembers?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark Intelligence forgets everything you asked it to remember. This can’t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantOnboarding</name>
    <message>
        <source>Fenlark Intelligence introduction, page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning on…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantOnboardingPage</name>
    <message>
        <source>Couldn’t turn it on. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantOnboardingView</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>Thinking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminded %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder set for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark Intelligence isn&apos;t available for this household yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to know?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can close this — we&apos;ll notify you when it&apos;s ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask about your budget…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers come from your Fenlark data and can be wrong. Not financial advice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Done, %n step(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Conversations (new replies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve reached this month&apos;s limit. It resets at the start of each month (UTC).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still finishing the last answer. You can send in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning it off forgets what it remembers and cancels your reminders; your conversations stay until you delete them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 messages used this month. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask about %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeaderBar</name>
    <message>
        <source>Conversations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New replies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>Delete this conversation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its messages and suggested changes are removed. Changes you already applied stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantProposalCard</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have view-only access, so changes need a household admin or member.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undoing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismissed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied when you approved it in chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Applied %n change(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 skipped because they changed since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Undid %n change(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 left as they are because they changed since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Confirm %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reclassify %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · just you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantReminderChip</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantReminders</name>
    <message>
        <source>No reminders yet. Ask something like “Remind me on the 1st to set up next month’s budgets.”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantRemindersView</name>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantReplyChart</name>
    <message>
        <source>no figure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantReplyFeedback</name>
    <message>
        <source>Good answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for the feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What went wrong? (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantReplyTable</name>
    <message>
        <source>These rows are from an account you can no longer see.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>Apply low-risk changes without asking: confirming or renaming recurring bills, fixing a bill’s kind or amount, creating or updating savings goals. Undo stays on the card for 7 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have view-only access, so Fenlark Intelligence can&apos;t change anything for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>About Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load your settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply low-risk changes automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A few lines on Monday mornings about how your week and budgets look, in your notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Fenlark Intelligence?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It forgets what it remembers and cancels your reminders. Your conversations stay until you delete them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantStepRow</name>
    <message>
        <source>Done: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantStore</name>
    <message>
        <source>Couldn&apos;t delete this conversation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t archive this conversation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t bring this conversation back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t update Fenlark Intelligence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load your reminders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t cancel this reminder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t clear what it remembers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t delete this memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t apply these changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t undo this card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t dismiss this card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s this charge?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How is this category trending?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How&apos;s this account looking?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell me about this bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How am I doing on this goal?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t answer just now. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t delete your assistant data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSuggestedReplies</name>
    <message>
        <source>Suggested replies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantToggleCard</name>
    <message>
        <source>Couldn’t save. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>How are we doing this month?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where could we cut back?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help me clear Needs review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, I couldn&apos;t finish that answer. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackendConnection</name>
    <message>
        <source>Can&apos;t reach the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your sign-in is no longer accepted by the server. Sign in again to continue; your data on this computer is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The household setup was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clerk has not finished loading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active Clerk session is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clerk did not return a Convex JWT.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackendError</name>
    <message>
        <source>The query %1 completed without returning a value.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackendRefusal</name>
    <message>
        <source>Your role can&apos;t change this household.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month doesn&apos;t balance yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfers and credit card payments can&apos;t be edited from this screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a valid account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a valid category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refunds can only be applied to expense categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account has been blocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve used this month&apos;s Fenlark Intelligence questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Fenlark Intelligence to ask it questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark Intelligence isn&apos;t available for this household.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tag name has 1 to 40 characters on one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a colour of &quot;#&quot; and six hexadecimal digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tag with this name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A household can keep up to 500 tags.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This question was already answered or withdrawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone already asked about this transaction. Answer their question instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t answer your own question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the person who asked can withdraw this question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions can&apos;t be asked about a private account&apos;s transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There&apos;s no one else in your household to ask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 isn&apos;t closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month isn&apos;t closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackendSearch</name>
    <message>
        <source>newest %1 matches</source>
        <comment>how many of a search&apos;s matches were searched</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankAccountLinkPicker</name>
    <message>
        <source>Collapses the account choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the account choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search accounts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankAccountSetup</name>
    <message>
        <source>Already linked to another bank account above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No accounts found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t finish setup. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 #%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports the bank&apos;s transaction history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · history kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ••%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankAccountSetupRow</name>
    <message>
        <source>Match found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankAccountSetupSheet</name>
    <message>
        <source>Some of these bank accounts look like accounts you already track. Link them to keep your existing history — syncing picks up from today. Creating a new account imports the bank&apos;s transaction history instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These accounts won&apos;t sync until you finish. To finish later, open Settings → Manage banks or the setup notification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load this bank&apos;s accounts. Close and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankBackfill</name>
    <message>
        <source>Connecting to your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading your transaction history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching balances to your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing touches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This connection needs attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting up %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your accounts and balances are ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is connected again. New activity will keep arriving as usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your sign-in worked. We&apos;re bringing in anything that arrived while the connection was down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stopped the download. Check Manage banks to reconnect; anything already received is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish choosing how these accounts should be added, then we&apos;ll bring in your history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost done. Making sure the last transactions have arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;re bringing in your full history and checking every balance against the bank, so your numbers are complete when you arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taking a moment to respond. You can keep using the app; new activity arrives in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some banks take a few minutes to send a long history. You can keep using the app; everything finishes in the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue in the background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in to %1 again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catching up on new activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankConnections</name>
    <message>
        <source>%1 is already connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank connections aren&apos;t ready yet. Please try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankReconnect</name>
    <message>
        <source>Couldn&apos;t start reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again, or reconnect from Settings → Manage banks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BankReconnectOverlay</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserAddressToast</name>
    <message>
        <source>Copy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BudgetAccount</name>
    <message>
        <source>date unavailable</source>
        <comment>a loan balance&apos;s date</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lender balance · last synced %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement balance · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for lender balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your statement balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BurnDownChart</name>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>crossed budget · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative spend %1 against %2 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cumulative spend %1 this month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BurnDownChartLoading</name>
    <message>
        <source>Loading daily spending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardStatementSection</name>
    <message>
        <source>Latest statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardStatementView</name>
    <message>
        <source>Latest statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlow</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (not to scale)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where money moved from %1 of income and %2 of refunds: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where money moved from %1 of income: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date unconfirmed · not seen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Likely a refund, not income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: in %2, out %3, net %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No income or spending in this %1 range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income and spending by %1, %2 to %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending ran past income in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 kept money.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowErrorBlock</name>
    <message>
        <source>Couldn&apos;t load cash flow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowHero</name>
    <message>
        <source>ESTIMATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typical month keeps %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No prior-month data to compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overspent so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overspent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No money has moved in %1 yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money in, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money out, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of %1&apos;s activity is still being totalled, so this figure may still move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vs %2 in %3</source>
        <extracomment>The change in net, the comparison period&apos;s net and the period: &quot;▲ 12% vs $340.00 in May&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 kept</source>
        <extracomment>The comparison period and its net: &quot;May: $340.00 kept&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 overspent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowMirrorChart</name>
    <message>
        <source>Net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overspent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowMirrorLegend</name>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overspent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowMirrorTooltip</name>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowPage</name>
    <message>
        <source>Couldn&apos;t load cash flow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowPeriodCategories</name>
    <message>
        <source>%1% of spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By category · %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowRunwayModel</name>
    <message>
        <source>Checking runway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe to spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projected · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>projected from %1 recurring series + your typical spending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowSixMonths</name>
    <message>
        <source>No income or spending in this range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No income or spending in the last six months.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of these months are still being totalled, so they may still move.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overspent %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <extracomment>The picked month, then its net, money in and money out: &quot;May 2025, Net $500.00, In $900.00, Out $400.00&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowSkeleton</name>
    <message>
        <source>Loading cash flow for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where money moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowStatus</name>
    <message>
        <source>≈ %1 over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≈ %1 kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1 over (estimate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1 kept (estimate)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowStore</name>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowThisMonthModel</name>
    <message>
        <source>Still to come · next 14 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing recurring is due in the next two weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more on Recurring</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowThisMonthSkeleton</name>
    <message>
        <source>Loading what&apos;s still to come and checking runway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still to come · next 14 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking runway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashFlowWeekByWeek</name>
    <message>
        <source>Week of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No income or spending this month yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week by week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show categories for a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a week to see its categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spending in the week of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoriesHeaderActions</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search categories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoriesHero</name>
    <message>
        <source>This month&apos;s spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budgeted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% of budget used, %2% of the month elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget set</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n category(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Categorized spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over</source>
        <comment>how many categories are over budget</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% on track</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoriesPage</name>
    <message>
        <source>No categories yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories match your search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a category to start organizing your income and expenses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re offline. Categories will appear once you reconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories will appear once Fenlark connects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating categories…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollover amounts couldn&apos;t load, so budgets show without carry-over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hidden category(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden category(s), expanded</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden category(s), collapsed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Transactions using it will be reassigned. The category is hidden, not erased — it can be restored from Hidden categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoriesShellPage</name>
    <message>
        <source>Delete Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something Went Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoriesSkeleton</name>
    <message>
        <source>Loading categories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoriesStatus</name>
    <message numerus="yes">
        <source>%n over</source>
        <extracomment>How many budget lines are over their budget, as &quot;2 over&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategorizationDecision</name>
    <message>
        <source>Categorized by your rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested by your rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorized from your past choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested from your past choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested from the payment description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested from transaction details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categorized from your bank&apos;s details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryBudgetSection</name>
    <message>
        <source>Carry balance forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive and negative balances carry into the next month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable to add unused funds or overspending to the next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first month whose balance will carry forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening rollover balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a positive or negative balance for the effective month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollover budget summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryColorPicker</name>
    <message>
        <source>Color %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryColorPickerColumn</name>
    <message>
        <source>Choose Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryDetail</name>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t move the category. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly budget for %1. Leave empty to clear it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly budget · Click to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to set a monthly budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to set the budget for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spent in %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollover carry-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollover starts %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions using &quot;%1&quot; will be reassigned. The category is hidden, not erased — it can be restored anytime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions currently use &quot;%1&quot;. The category is hidden, not erased — it can be restored anytime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n transaction(s) will be reassigned to &quot;%1&quot;. The category is hidden, not erased — it can be restored anytime.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No backend.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryDetailHeader</name>
    <message>
        <source>Change category icon and color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change icon and color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryDetailView</name>
    <message>
        <source>Delete Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryGroupPicker</name>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryGroupRow</name>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryIconPicker</name>
    <message>
        <source>Icon %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryIconPickerColumn</name>
    <message>
        <source>Choose Icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryPicker</name>
    <message>
        <source>No categories found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories match “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryPickerGroup</name>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryPillModel</name>
    <message>
        <source>Unknown category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryRow</name>
    <message>
        <source>Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annual bill · on plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of this month is a planned annual/quarterly bill you&apos;re reserving for — on plan for the year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refunds exceed spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 base %2 %3 rollover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≈ %1/mo committed · %2 recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1 personal budget and rollover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1 household budget and rollover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1 personal budget and rollover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1 household budget and rollover</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategorySection</name>
    <message>
        <source>%1, expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 categories found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategorySplit</name>
    <message>
        <source>Enter a non-zero amount with exact cents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Use at most %n category(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Select a category for every allocation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each category can be used only once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a non-zero exact-cent amount for every category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category allocations must equal the transaction amount exactly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over allocated by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category for allocation %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocation amount for category line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove category line %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategorySplitEditorSection</name>
    <message>
        <source>Category allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each category can be used once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryTransactionsSection</name>
    <message>
        <source>Loading more transactions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No activity yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions for this category will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading transactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryTrendSection</name>
    <message>
        <source>Monthly Spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to current month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spending data available for this category.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollapsePanelButton</name>
    <message>
        <source>Collapse transaction panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse without discarding your changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectedBankTexts</name>
    <message>
        <source>Awaiting setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1m ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1d ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the person who connected this bank can finish setting it up. You can unlink it and connect it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the person who connected this bank to finish setting it up.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message numerus="yes">
        <source>%n category(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(s) budgeted at %1 for %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n day(s) left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bank connection(s) need attention</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more categories over budget</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n debt(s) missing a real APR or payment</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n budget(s) drifted from your recent spending</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n proposed line(s) — review each before anything applies</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Estimate · %n debt(s) missing a real APR or payment</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t load current budgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking current budgets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 vs. now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on your recent spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Based on your last %n month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Proposed budget for %1, %2. %3. %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular · ~%1 when it hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular · kept as a reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typical %1/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading this month&apos;s budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 short after upcoming bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected — not seen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 out · 30d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, no budget set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 share of top spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, no budget set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% funded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% funded · target date passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1% funded · %n day(s) left</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 of %3. Open goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1 target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect so new transactions keep syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (personal) is less than 1% over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is less than 1% over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (personal) is %2% over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2% over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt payoff date is a guess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hasn&apos;t posted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last seen %1 · expected %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n recurring date(s) are stale</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Spending shifted — review suggested adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We drafted your %1 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than 1% over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% over</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 +%n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 carries %2% — extra payments there save the most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No debts tracked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track a debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/mo in minimums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest at minimums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over the life of these debts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing a real APR or payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% APR · %2/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, balance %2, missing a real APR or payment. Open debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, balance %2. Open debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last successful sync %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last sync %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1s ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1m ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% promo APR until %2 · %3/mo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardDebtSection</name>
    <message>
        <source>No debts tracked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track a debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardHero</name>
    <message>
        <source>Loading this month&apos;s budget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardRecentSection</name>
    <message>
        <source>Recent activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardSavingsSection</name>
    <message>
        <source>Savings goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No savings goals yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All savings goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading totals…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardSkeleton</name>
    <message>
        <source>Loading dashboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardSpendingSection</name>
    <message>
        <source>Spending by category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set budget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardStatus</name>
    <message>
        <source>%1 over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 short</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardUpcomingSection</name>
    <message>
        <source>Upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataUpdateWindow</name>
    <message>
        <source>Fenlark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerField</name>
    <message>
        <source>Choose a date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateRangeFilterSheet</name>
    <message>
        <source>Date Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Ranges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear end date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateRangePreset</name>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>%1 at %2</source>
        <extracomment>A day and a time of that day, as &quot;Mar 5, 2025 at 4:04 PM&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A range of days from its first to its last, as &quot;Mar 5 - Apr 6, 2025&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ’%2</source>
        <extracomment>A month&apos;s short name and the last two digits of its year, as &quot;Mar ’24&quot; on a chart&apos;s month axis.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtAdd</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtAddView</name>
    <message>
        <source>Debt name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link one to keep the balance synced automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Debt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtDueDayGrid</name>
    <message>
        <source>Day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day of the month the payment is due.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtEdit</name>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Mark %1 inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtEditView</name>
    <message>
        <source>Current balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the current balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading payment history…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark debt as inactive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The debt will be hidden from your active list. You can reactivate it later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtForms</name>
    <message>
        <source>%1 · Manual balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Synced from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Update the statement balance in Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment breakdown not provided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal %1 · Interest %2 · Escrow %3 · Fees %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Balance from %2 in Accounts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtHeaderActions</name>
    <message>
        <source>Plan settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtHero</name>
    <message>
        <source>Total debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL DEBT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payoff date is a placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix: open the first debt that needs an APR or payment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtInputs</name>
    <message>
        <source>Add APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add APR + payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm APR + payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add APR · Confirm payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm APR · Add payment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtKinds</name>
    <message>
        <source>Credit Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mortgage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BNPL</source>
        <comment>buy now, pay later</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Loan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snowball</source>
        <comment>the payoff method, inside a sentence</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snowball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avalanche</source>
        <comment>the payoff method, inside a sentence</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avalanche</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtMethodColumn</name>
    <message>
        <source>recommended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtMethodVerdict</name>
    <message>
        <source>Method comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the best payoff method…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping your current plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtNextActions</name>
    <message>
        <source>What to do next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reviewing your next best actions…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtNotesRow</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional notes…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtPage</name>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating debt data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No debts found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a credit card or loan account — linked or manual — to build your payoff plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add first debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snowball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avalanche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/mo min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 APR*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 average APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 average APR, includes placeholder rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out your payoff date…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt-free %1 on the current plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At current payments these balances never fully pay off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All core payoff inputs are confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interest · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interest · does not pay off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest rate first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest balance first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocks with real inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add every debt’s APR and payment to compare methods for real.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No meaningful difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At these inputs, avalanche and snowball land within a negligible cost and timing range. Keep the method you are most likely to follow consistently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your debts · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2/mo extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · no extra monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open plan settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 APR · %2/mo (derived)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 APR · %2/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid off %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never at this payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, balance %2, %3. Edit debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, balance %2. Edit debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYOFF TIMELINE · ESTIMATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYOFF TIMELINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built on placeholder APRs or payments — fill them in for a real date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 order — debt-free by %2 with %3 in total interest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At current payments these balances never fully pay off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 more per month makes you debt-free %n month(s) sooner and saves %2 in interest.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 more per month makes you debt-free %n month(s) sooner.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 more per month is what turns this into a real payoff plan — debt-free by %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 more per month is what turns this into a real payoff plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your payoff plan now follows the %1 method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n debt(s) missing a real APR or payment</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n debt(s) use(s) missing or estimated payoff inputs.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n need(s) inputs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n input(s) need(s) confirming</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 promo APR until %2 · %3/mo (derived)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 promo APR until %2 · %3/mo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtPayoffChart</name>
    <message>
        <source>Starting balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projected interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYOFF TIMELINE — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remaining balance falls from %1 to zero over %n months, with %2 in projected interest.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining balance : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debts remaining : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtPayoffPlanSection</name>
    <message>
        <source>TARGET</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtPickerRow</name>
    <message>
        <source>Collapses the options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtPlanAssumptions</name>
    <message>
        <source>PLAN ASSUMPTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum-only payments are expensive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimates and gaps the engine is working around. Replacing them with real numbers sharpens every date on the plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtPlanSettings</name>
    <message>
        <source>Enter an extra payment of 0 or more, such as 150 or 150.50.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pricing this target…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional — choose a month and we’ll price it out before you save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtPlanSettingsView</name>
    <message>
        <source>Plan settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy, extra payment, target date, and plan assumptions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYOFF STRATEGY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avalanche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest interest rate first. Usually saves the most money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snowball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smallest balance first for faster payoff wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTRA MONTHLY PAYMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra monthly payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you can pay beyond the minimums; it cascades into your current target debt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TARGET DEBT-FREE DATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save plan settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtPlanTexts</name>
    <message>
        <source>0 mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 yr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 yr %2 mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1yr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1yr %2mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimum payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payment due day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loan term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maturity date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>promotional APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>promotional APR end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paying only the minimums costs an estimated %1 in interest — and at least one balance never fully pays off. Even a small extra monthly payment changes that math quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paying only the minimums costs an estimated %1 in interest over about %2. Even a small extra monthly payment changes that math quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum payment is due on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 it charges %2 APR: pay down what you can before then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paying %1 extra a month clears your debts by %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current plan clears your debts by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a month after this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No realistic extra payment clears these debts by %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtReadOnlyBalance</name>
    <message>
        <source>Current balance %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtRecordPayment</name>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay minimum (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This logs the payment in history. Your loan balance changes when you update its statement balance in Accounts or your connected lender reports a new balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This logs the payment in history. Your connected account updates the balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reduces the manual balance by the principal entered, or the payment total if no breakdown is provided.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a valid payment amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be an amount of 0 or more, such as 12.50.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This debt&apos;s balance comes from %1: record the payment there as a transfer in Transactions, and the debt follows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtRecordPaymentView</name>
    <message>
        <source>Payment amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement payment details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal, interest, escrow, and fees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These amounts are included in the payment total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtSkeleton</name>
    <message>
        <source>Loading debts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtStatus</name>
    <message>
        <source>Estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No payoff</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtStore</name>
    <message>
        <source>We couldn&apos;t load all of your debt data. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The debt store is not connected yet. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtTargetMonth</name>
    <message>
        <source>Choose month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No target selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtTargetMonthField</name>
    <message>
        <source>Target debt-free date picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtTerms</name>
    <message>
        <source>Day %1 of the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter valid numbers for the balances, rate, and minimum payment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebtTermsCard</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeletionTexts</name>
    <message>
        <source>Your account will be permanently deleted &lt;b&gt;today&lt;/b&gt;. Most settings are locked until then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Your account will be permanently deleted in &lt;b&gt;%n day(s)&lt;/b&gt; on %1. Most settings are locked until then.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Your account will be deleted on %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>Open</source>
        <comment>a notification&apos;s action</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Destination</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePasswordSheet</name>
    <message>
        <source>Enter the login password of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagnosticsSection</name>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export diagnostic summaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete local diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the diagnostic summaries stored on this computer are removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete local diagnostics?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the diagnostic summaries stored on this computer will be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Local Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditAccountView</name>
    <message>
        <source>Edit account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear balance date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change what it&apos;s worth, use Update value on the account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Institution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter institution name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Institution name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 4 Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 4 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCategoryCard</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCategoryForm</name>
    <message>
        <source>Default group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backend is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCategoryView</name>
    <message>
        <source>Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatible groups are still loading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden categories stay out of pickers but keep their history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditInvestmentSection</name>
    <message>
        <source>Activity inside an investment account stays out of your budget.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditQuickActions</name>
    <message>
        <source>Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer/Payment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditRecurringSeriesView</name>
    <message>
        <source>Edited fields are pinned — detection keeps updating everything else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark will remove this recurring tracker. Your transactions will remain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop tracking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditRecurringSheet</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search recurring…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recurring Trackers Found. Try another search, or create one from this transaction below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new recurring tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this only when automatic detection missed a genuine recurring transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching history from this account will be linked too, and future transactions will join automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditSplitSheet</name>
    <message>
        <source>Split Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditSummaryCard</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTagsSheet</name>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTipSection</name>
    <message>
        <source>Tip amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove tip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTransactionForm</name>
    <message>
        <source>Choose an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTransactionState</name>
    <message>
        <source>%1. You can change the category above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select two different accounts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both sides of this payment go back to counting as regular transactions, filed under Uncategorized. They won&apos;t be re-linked by future syncs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both sides of this transfer go back to counting as regular transactions, filed under Uncategorized. They won&apos;t be re-linked by future syncs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This goes back to counting as a regular transaction, filed under Uncategorized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked as a transfer. This is already saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked with %1. This is already saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted to a regular transaction. This is already saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTransactionView</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocate to Savings Goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this transaction?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is removed from your history and your budget. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Transaction?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTransferSection</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link the other side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedLabels</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FigureFormat</name>
    <message>
        <source>Unknown security</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileShareSheet</name>
    <message>
        <source>Share…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterChecklist</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterDateMenu</name>
    <message>
        <source>Custom range…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear date range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterMenuButton</name>
    <message>
        <source>Filter transactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterMenuRoot</name>
    <message>
        <source>Filter by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfers only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterTypeMenu</name>
    <message>
        <source>Clear selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormPanelFrame</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalQuickAdd</name>
    <message>
        <source>Open quick add menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalSidePanelView</name>
    <message>
        <source>Resume transaction edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume new transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoalAccountInlineList</name>
    <message>
        <source>Search accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No accounts found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HiddenCategoriesSection</name>
    <message>
        <source>Edit to restore this category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryPendingNote</name>
    <message>
        <source>Updating history… older months will fill in shortly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HoldingDetail</name>
    <message>
        <source>+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Across %n account(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As of %1 · may be out of date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not reported by your institution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain/loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against cost basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a cost basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asset class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostedSignInField</name>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostedSignInSheet</name>
    <message>
        <source>Create your account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to Fenlark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HouseholdAccess</name>
    <message>
        <source>Your role can&apos;t change this household.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HouseholdGateView</name>
    <message>
        <source>This account can no longer open Fenlark. If you think this is a mistake, contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share a budget. Accept below to open that household.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading your budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HouseholdWrites</name>
    <message>
        <source>The backend is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportDetailsView</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportFile</name>
    <message>
        <source>The file is not valid UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV does not contain a header row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV does not contain any data rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quote that opens on line %1 is never closed, so the rest of the file would be read as one value. Close the quote and choose the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The values in this file are separated by semicolons (;), and the import reads values separated by commas. Save the file as comma-separated values or as an Excel workbook, and choose it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportHistoryRow</name>
    <message>
        <source>Rollback</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPanelContent</name>
    <message>
        <source>Import from CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts or transactions from a CSV or Excel file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportRowCheck</name>
    <message>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account name is longer than 40 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an asset; update its value instead of importing transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account &quot;%1&quot; was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid transaction type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amount is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amount has the wrong sign for its type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>description is longer than 200 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note is longer than 1,000 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>category is longer than 40 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transfer account is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transfer account is an asset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transfer account was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transfer account is the row&apos;s own account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>account name is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid account type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>issuer is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>issuer is longer than 100 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last4 must be four digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening balance is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>credit cards require a credit limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplicate account name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportView</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Sample CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These don&apos;t match any existing category and will be added under your &quot;Other&quot; group. To use an existing category instead, edit the Category column to match its name exactly, then re-select the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only validated rows are imported. Every import is recorded in your organization history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No imports yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose CSV or Excel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV or Excel files (*.csv *.txt *.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll back this import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete imported transactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxAutoCategorizedSection</name>
    <message>
        <source>Auto-categorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxFilter</name>
    <message>
        <source>Needs review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-asides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxFilterPills</name>
    <message>
        <source>Filter review lanes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxLaneSelectors</name>
    <message>
        <source>rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bank details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxLaneStats</name>
    <message>
        <source>Review lanes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxLanes</name>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · excluded from spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paycheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Last seen %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Next expected %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% confidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay %1 from the reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 · reserve covers %3 of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 · %3 set aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>looks annual (~%1 every %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>looks like a twice-a-year bill (~%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>looks quarterly (~%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · next %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1 set-aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Seen %n time(s) · %1% confidence</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxPage</name>
    <message>
        <source>Needs review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-asides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark wasn’t sure about these. Pick or accept a category, then confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money moving between your own accounts. Link it so it never counts as spending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to power forecasts and price-change alerts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumpy bills worth reserving for monthly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>A lane&apos;s title and its count of items, as &quot;Needs review · 12&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, filed to %3 by %4</source>
        <extracomment>An auto-categorised transaction read aloud: its title, amount, category and who filed it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxPageContent</name>
    <message>
        <source>New Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxPages</name>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Inbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxQueue</name>
    <message>
        <source>%1 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ready to approve with their suggested category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approve selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 similar payments below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select these %1 related payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 transactions approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category before confirming this transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reclassified as a refund · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reclassified as income · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recategorized to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>confirmed · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matched as transfer · excluded from spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ···· %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split · %1 categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large, new merchant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unusual amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked as transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded from spending and income.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t mark as transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the selection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uncheck any exceptions before approving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxQueueRow</name>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inflow type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split across categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s a transfer
Excludes it from spending &amp; income.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxQueueSection</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You’re all caught up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No synced transactions are waiting on a category. New imports will show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all ready to approve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxReceiptsSection</name>
    <message>
        <source>Cleared this visit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxRecurringLane</name>
    <message>
        <source>Nothing recurring to confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring couldn&apos;t load. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ll watch your transactions for recurring bills, subscriptions, and paychecks — new patterns appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage recurring →</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We won&apos;t suggest this pattern again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxRecurringRow</name>
    <message>
        <source>Not recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxRuleFormColumn</name>
    <message>
        <source>New rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then always</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxRulePreviewBlock</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxRulePreviewColumn</name>
    <message>
        <source>Also update transactions you’ve already confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving applies the rule to new transactions and changes matching ones nobody has confirmed yet (waiting in the Inbox or filed automatically). Sealed months, split transactions, and transfers are left alone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxRuleSwitch</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxRulesExplainer</name>
    <message>
        <source>Faster way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix the category on any transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the Inbox or Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark follows your fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Similar transactions file the same way from then on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a rule only when it keeps getting it wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rule here always wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark keeps learning from your fixes in the background. That learning stays automatic and isn’t listed here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxRulesListSection</name>
    <message>
        <source>No rules yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That’s a good sign: automatic categorization hasn’t needed correcting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxRulesRow</name>
    <message>
        <source>Categorization rules</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxRulesView</name>
    <message>
        <source>When Fenlark keeps getting something wrong, a rule makes the call for it. Your rules always win over automatic categorization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the spending it nets against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nets against: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmed matches change too, except in sealed months. Deleting the rule doesn’t change them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: only transactions nobody has confirmed are changed. Confirmed ones stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking your transactions…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save the rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches any bank description containing this</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. PAYROLL DEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches charges and deposits of exactly this amount, to the cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merchant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merchant name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches transactions from this merchant, in any capitalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Green Leaf Market</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money moving between your own accounts or people. It won’t count as spending or income.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money coming back from a purchase. It nets against the spending category you choose instead of counting as income. Charges are left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always file it under the category you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer · not spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount like 86.40.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type what to match and the transactions it would catch show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t preview this rule. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t check everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview stopped early to stay within limits and found no matches in what it checked. Saving still checks the remaining transactions, so the rule may change some of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches in your recent transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview only checks your most recent transactions. Older ones are checked when you save, so the rule may still change some of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in your history matches. The rule still applies to new transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ %1+ more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Choose a category to see exactly what changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This preview is incomplete: it stopped early to stay within limits, so these are partial counts. Saving still checks every transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These counts cover your most recent transactions. Saving checks all of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This amount matches %1 different merchants. A merchant or keyword rule is safer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · confirmed, stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split · rules skip splits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · sealed month, stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · transfer, left alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · another rule wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2, the rule skips it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOUR RULES · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rules · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merchant rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank category rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked first. For the same merchant, a rule limited to one account wins over an all-accounts rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked next. For the same merchant, a rule limited to one account wins over an all-accounts rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked first, top to bottom. The first keyword found in the description wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked next, top to bottom. The first keyword found in the description wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked first, after merchant and keyword rules, since one amount can belong to different merchants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked next, after merchant and keyword rules, since one amount can belong to different merchants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked first, after merchant, keyword and amount rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked next, after merchant, keyword and amount rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>checked next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete rule “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating matching transactions now. New ones will follow the rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is back to automatic categorization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 · used %n time(s)</source>
        <extracomment>The rule&apos;s accounts and how often it was used: &quot;All accounts · used 3 times&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 · used %n time(s)</source>
        <extracomment>The rule&apos;s accounts, its effect on deposits and how often it was used: &quot;All accounts · deposits only · used 3 times&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InboxSaveRuleButton</name>
    <message>
        <source>Save rule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxSetAsidesLane</name>
    <message>
        <source>Not this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay from reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start set-aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bills your reserve can cover · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worth smoothing · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracked · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirming draws down what you set aside; the bank&apos;s numbers stay untouched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a little aside each month so a big bill never lands as a surprise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No set-asides yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a big annual or quarterly bill shows up in your history, we&apos;ll suggest setting aside a little each month so it never lands as a surprise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid from the reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 covered by what you set aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We won&apos;t suggest that bill for this set-aside again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-aside started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ll set aside %1 for %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t start the set-aside</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxSplitEditor</name>
    <message>
        <source>Category allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocations divide budget categories only. Household shares are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category allocation information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 category limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocation amount for category line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove category line %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxSummary</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleared this visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to review · ~%1 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxSummaryCard</name>
    <message>
        <source>Inbox summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxTrackedSetAsideRow</name>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit set-aside</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxTransferRow</name>
    <message>
        <source>Not a transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InboxTransfersLane</name>
    <message>
        <source>No transfers to confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a payment between your accounts is detected, it shows up here to link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 linked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We won&apos;t suggest this pair again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstitutionInlineList</name>
    <message>
        <source>Search banks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other institution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentAccountPanel</name>
    <message>
        <source>%1 ··%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reported by your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Holdings received %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated %1 at the %2 market close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual account — tracked by the value you record, without individual positions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the %1 largest of %2 holdings. Sort to see them all.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentAccountType</name>
    <message>
        <source>529 plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brokerage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pension</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentConsentFlow</name>
    <message>
        <source>Thanks — holdings are on the way. They appear after the next sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks — holdings will appear after the next sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open your bank to share holdings. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentIncomeModel</name>
    <message>
        <source>Couldn&apos;t update the setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentOrderings</name>
    <message>
        <source>Top holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest % change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest % change</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Show %n smaller holding(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Show fewer holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t refresh prices. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prices were just refreshed. Try again in a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing prices. New prices appear once your bank responds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentPositionDetail</name>
    <message>
        <source>of your holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of this account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentPositionRow</name>
    <message>
        <source>Shows shares, cost basis and accounts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentPositionSheet</name>
    <message>
        <source>Shares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain/loss compares today&apos;s value with the cost basis your institution reports. It isn&apos;t a daily market move.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentQuestions</name>
    <message>
        <source>Bank connections aren&apos;t ready yet. Please try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentQuestionsCard</name>
    <message>
        <source>Account type questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, it&apos;s a bank account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsAccountPanel</name>
    <message>
        <source>Account details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsAccountPanelAllocation</name>
    <message>
        <source>Allocation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsAccountPanelHoldings</name>
    <message>
        <source>Other / unpriced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance not covered by listed positions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsAccountPanelState</name>
    <message>
        <source>Show holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person who connected this bank can turn on holdings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsAccountPanelSummary</name>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsAccountRow</name>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsAllocation</name>
    <message>
        <source>Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1 incl. %2 unpriced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1 in positions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsConsentSheets</name>
    <message>
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsEmptyState</name>
    <message>
        <source>No investment accounts yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a brokerage or retirement account to see its value over time, your holdings and allocation, each labeled with the date your bank reported it. Or add a manual investment account and record its value yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Accounts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsHero</name>
    <message>
        <source>TOTAL INVESTMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History builds as your bank reports balances or you record values.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsHoldingPanel</name>
    <message>
        <source>This is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain/loss compares today&apos;s value with the cost basis your institution reports. It isn&apos;t a daily market move.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsMonthlyInvesting</name>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept out of your budget. Money you add counts as savings, not spending.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsPage</name>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values and prices are what your bank last reported, on the dates shown — not live market quotes. Manual accounts use the values you record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by gain on cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A–Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No value history yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No values in this range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History starts %1. More points appear as new values are reported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holdings · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show fewer holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Show %n smaller holding(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n account(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Expired %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocation covers %1 of %2 accounts (%3 of %4). Accounts without reported holdings aren&apos;t included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n security(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 across %2. A security held in more than one account counts once here, so the accounts&apos; position counts can add up to more. Gain is against cost basis, as your bank reports it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>since history began</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for your bank to report a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the values you recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value as of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value as of %1 · includes values you recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated %1 at the %2 market close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual value</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n position(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Prices out of date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bank last priced these positions on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow your bank to share this account&apos;s holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holdings off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person who connected this bank can turn on holdings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holdings on the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No holdings from bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investing · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in · %2 out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added from other accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dividends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earned by your holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advisory and account fees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change minus what you invested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a value from the start of the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh prices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option expired in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of holdings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 versus cost basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>held in %n account(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1M</source>
        <comment>one month, on the range toggle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3M</source>
        <comment>three months, on the range toggle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6M</source>
        <comment>six months, on the range toggle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Y</source>
        <comment>one year, on the range toggle</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <comment>all time, on the range toggle</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsPanel</name>
    <message>
        <source>Holding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option expired in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3 of this position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holdings · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort holdings, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of this account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 versus cost basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsPlacementRow</name>
    <message>
        <source>This account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsSkeleton</name>
    <message>
        <source>Loading investments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsStore</name>
    <message>
        <source>Investments are unavailable right now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsValueChart</name>
    <message>
        <source>Value history</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InvestmentsWorthALook</name>
    <message>
        <source>Seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IssueDiagnosticsCard</name>
    <message>
        <source>Attach basic diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IssueReportView</name>
    <message>
        <source>Contact &amp; Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of report?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps to reproduce (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Open the Savings page
2. Click a goal…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you — it&apos;s in our review queue. Fixes and follow-ups show up in the app&apos;s notification bell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KitSpinner</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchSplashView</name>
    <message>
        <source>Fenlark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LedgerAlert</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadErrorRow</name>
    <message>
        <source>Tries loading again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualAccountDetails</name>
    <message>
        <source>Account Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Institution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter institution name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Institution name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 4 Digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 4 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter what you owe today; we&apos;ll record it using the card balance convention.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualAccountStep</name>
    <message>
        <source>Add Manual Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualAssetDetails</name>
    <message>
        <source>Asset Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owned Since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owned since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualBasicsCard</name>
    <message>
        <source>Account Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualTrackingCell</name>
    <message>
        <source>Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>New Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Savings Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoneyText</name>
    <message>
        <source>received %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spent %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1K</source>
        <comment>an amount in thousands</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1M</source>
        <comment>an amount in millions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <comment>a change from nothing</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthAnalytics</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spending %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthClose</name>
    <message>
        <source>Enter the ending balance from your statement to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a valid statement ending balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank-derived month end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check statement balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review balance difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bank balance differs from posted activity. The month-end comparison uses the latest bank balance minus later posted activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the ending balance from your %1 statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the bank check&apos;s message, then the prompt</comment>
        <extracomment>The bank check&apos;s message, then the prompt for the statement&apos;s balance.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance to close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reconciliation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The month couldn&apos;t be updated. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name, then its year as written</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s short name, then the day of the month</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed since it was closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its figures no longer match those it was closed with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close it again to keep the month as it stands now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed since it was closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close it again there to keep the month as it stands now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n transaction(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was deleted after %2 was closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 had %2 in %3 coming to %4 when it was closed; it has %5 coming to %6 now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ended %2 at %3 when it was closed; it ends it at %4 now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 came after %2 was closed: %3 in the month come to %4, and it ends the month at %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 came after %2 was closed and ends the month at %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contributions to %1 in %2 came to %3 when it was closed; they come to %4 now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments on %1 in %2 came to %3 when it was closed; they come to %4 now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 budget of %2 was %3 when it was closed; it is %4 now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthCloseBankCard</name>
    <message>
        <source>Checked automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your latest bank balance agrees with posted activity. No action needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This balance check does not seal the month.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthCloseFailedCard</name>
    <message>
        <source>Couldn&apos;t load this month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthCloseMonthBar</name>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthCloseStartCard</name>
    <message>
        <source>Statement ending balance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthCloseSummaryCard</name>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit statement balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleared balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthCloseView</name>
    <message>
        <source>Close the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions this month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From earlier months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t close the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthInsights</name>
    <message>
        <source>%1% above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending more than usual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending less than usual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve spent %1 so far — %2 the %3 you usually spend by %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spent more than usual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spent less than usual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You spent %1 in %2 — %3 your %4-month average of %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3% — %4 versus %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same point last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 jumped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending outpaced income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You spent %1 more than you earned so far this month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You spent %1 more than you earned in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy savings rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tight savings month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You kept %1% of your income (%2) so far this month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You kept %1% of your income (%2) in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the rest of the month goes like usual, you&apos;ll finish about %1% over plan — roughly %2 above target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At your current rate you&apos;ll finish about %1% over plan — roughly %2 above target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On pace to go over budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished over budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 closed about %2% over plan — %3 above target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No activity to analyze yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions recorded in %1 will appear here as they land.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions were recorded in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending was concentrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your top 3 categories made up %1% of spending. Review the flexible categories before treating that as a problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 months in a row finishing at or under budget. Keep it up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing unusual stood out this cycle. Your spending looks in line with your normal pattern.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthLoadingNote</name>
    <message>
        <source>Loading %1…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthSummary</name>
    <message>
        <source>matching your filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>showing most recent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthlySpendingPagerTipView</name>
    <message>
        <source>Explore past months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart scrolls sideways — drag across it, or tap a bar to jump to that month&apos;s activity.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavItem</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetWorthChart</name>
    <message>
        <source>Net worth history chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net worth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available accounts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetWorthHeroCard</name>
    <message>
        <source>Net worth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History goes back as far as your transactions and recorded balances. When an account has no balance for part of the period, the solid line pauses and a dashed line shows the accounts that do. Import older transactions or loan balances to go further back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Worth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About net worth history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating history… older months will fill in shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net worth range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetWorthHistory</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last of the left-out accounts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>left-out accounts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dashed line leaves out %1 until a balance is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full history starts %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other accounts go back to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewTransactionAccountBlock</name>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split across categories. Use Edit Split to change the lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationBell</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications — %1 unread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationCenterView</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading notifications…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re all caught up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts about your budget, banks, and household will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationInbox</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationInboxRow</name>
    <message>
        <source>Unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark %1 as read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes this notification from your inbox on every device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sec.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hr.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wk.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mo.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n yr.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review %1&apos;s spending and close the month with your household.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will take %2 from %3 on %4.</source>
        <comment>a bill&apos;s name, its amount, an account&apos;s name, a day</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will take %2 on %3.</source>
        <comment>a bill&apos;s name, its amount, a day</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationPreferencesModel</name>
    <message>
        <source>Upcoming bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring payments that are approaching.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable upcoming bill alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending signals that need attention.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable budget risk alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank connection and data-refresh problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sync issue alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paychecks and deposits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a paycheck or a large deposit lands in a shared account or one of yours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable paycheck and deposit alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes detected in tracked recurring charges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable price change alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Household Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly close and shared-balance reminders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Household Close alerts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationStore</name>
    <message>
        <source>Could not mark this notification as read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not clear this notification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not clear read notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not mark notifications as read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification preferences could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow notifications in iPhone Settings to receive alerts on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification permission could not be requested.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageCheckbox</name>
    <message>
        <source>Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchecked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingBankSetupCard</name>
    <message>
        <source>Bank setup waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaidConnections</name>
    <message>
        <source>This bank</source>
        <comment>a bank without a name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaidLinkExit</name>
    <message>
        <source>This bank can&apos;t be connected yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 isn&apos;t available for automatic syncing yet. You can add the account manually and keep it up to date yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bank isn&apos;t responding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is having trouble connecting right now. Please try again in a little while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in didn&apos;t work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept those sign-in details. Check your username, password, or verification code and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your bank needs your attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to %1&apos;s website or app to resolve an issue with your account, then try connecting again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t connect that bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while connecting your bank. Please try again, or add the account manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while connecting your bank. Please try again, or add the account manually. Details: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaidLinkPopupWindow</name>
    <message>
        <source>Connect your bank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaidLinkSheet</name>
    <message>
        <source>Connect your bank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanVsActual</name>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PremiumConfirmSheetContent</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PremiumDetailNavBar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PremiumFormHeader</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PremiumTipView</name>
    <message>
        <source>Dismiss tip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilePhoto</name>
    <message>
        <source>That file can&apos;t be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file is too large for a photo. Choose one under 40 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file isn&apos;t a picture Fenlark can read. Choose a PNG or JPEG image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That picture couldn&apos;t be made into a photo. Try another one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RealtimeClient</name>
    <message>
        <source>No authentication provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client has no valid deployment URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection lost while action was in flight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arguments of %1 are too large to send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t reach the server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringCalendar</name>
    <message>
        <source>Recurring calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous calendar month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next calendar month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected dates and amounts. Paused and archived items are excluded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not seen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No expected occurrences this month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) late</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>in %n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 · expected, not seen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, expected, not seen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected · %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringCalendarDayCell</name>
    <message>
        <source>TODAY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringCalendarListRow</name>
    <message>
        <source>Not seen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringCalendarStore</name>
    <message>
        <source>Calendar unavailable. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringConfirmations</name>
    <message>
        <source>Keep tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It comes off your recurring list and out of upcoming bills and forecasts, and Fenlark won’t suggest it again. Its past transactions stay just as they are, only no longer grouped under it. This doesn’t cancel anything with the company. To set it aside for a while instead, pause it from Edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t stop tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t set category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop tracking %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 won&apos;t be suggested again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %1 to %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future charges from this series will book to %1 automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking past transactions…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All past transactions already match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n past transaction(s) currently book(s) elsewhere.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Also update %1 past</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category set to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future charges will book here automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n past transaction(s) updated. Future charges will book here automatically.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecurringDialogClose</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringEditPanel</name>
    <message>
        <source>Recurring name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions are linked yet. Open a transaction to associate its history with this recurring series.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause or archive to stop forecasts and reminders. Past transactions stay available. This does not cancel payments with your provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not update series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series resumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 linked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringEndedHeader</name>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringFigures</name>
    <message>
        <source>≈ %1/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of outflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringFilterBar</name>
    <message>
        <source>Filter recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringFormFieldRow</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringFormFooter</name>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringFormHeader</name>
    <message>
        <source>Recurring actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop tracking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringFormHistorySection</name>
    <message>
        <source>Transaction history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions are linked yet. Open a transaction to associate its history with this recurring series.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringFormLinkCard</name>
    <message>
        <source>Link to existing recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine a duplicate and remember this match for the future.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringFormNameCard</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringFormOccurrenceCard</name>
    <message>
        <source>Expected Occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringFormPatternCard</name>
    <message>
        <source>Recurring Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringHero</name>
    <message>
        <source>Recurring per month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spend / mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income / mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n tracked</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused, archived &amp; ended · %n</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n stale</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecurringInlineNumberEditor</name>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringKind</name>
    <message>
        <source>Paycheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paychecks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringLifecycleSection</name>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringLink</name>
    <message>
        <source>%1 · %2</source>
        <comment>cadence · expected amount</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringLinkChoiceRow</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringLinkFailureAlert</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringLinkPanel</name>
    <message>
        <source>Search recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing recurring series</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringLinkSheet</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search recurring…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching recurring series.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions will move to the selected series, and future matches will join it automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t Link Series</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringLinkSheetRow</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringListSection</name>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringPage</name>
    <message>
        <source>Loading recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm them there to start tracking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n new detection(s) waiting in the Inbox</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing is being tracked right now. Paused, archived and ended series are below — open one to resume it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing recurring yet. As transactions come in, detected paychecks, bills, and subscriptions appear in the Inbox — confirmed ones are managed here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringPanelFooter</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringPatternTrigger</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringSeriesEdit</name>
    <message>
        <source>Enter a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a name of at most %n characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount greater than zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a smaller amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of month must be 1–31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a name of at most %n characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a smaller amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of month must be between 1 and 31.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringSeriesRow</name>
    <message>
        <source>%1 · Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Last seen %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ··%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest charge was %1 — expected about %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≈ %1/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category: %1. Change category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link %1 to an existing recurring series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop tracking %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop tracking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringStore</name>
    <message>
        <source>Couldn&apos;t load recurring data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recurring series are not connected to the backend.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringTreemap</name>
    <message>
        <source>%1/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 per month, %3 of outflow, stale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 per month, %3 of outflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring outflow tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too small to see:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, stale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringTreemapSection</name>
    <message>
        <source>Recurring out / mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recurring outflow with a monthly figure yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No monthly figure yet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles show money going out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>See %n income series in the list</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecurringTreemapTooSmallButton</name>
    <message>
        <source>,</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefileRunTexts</name>
    <message>
        <source>It’s still tracked as income.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It’s no longer tracked as income.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It’s no longer tracked as income, but its deposits are still linked to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No deposits needed changing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln deposit(s) is/are now (a) refund(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in (a) sealed month(s) stayed as it was/they were.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>It’s no longer tracked as income. A newer rule for it was saved meanwhile, so new deposits follow that rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New deposits will be refunds too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rule was deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recurring item changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your access to this household changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rule was changed again and the newer version took over</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Updating deposits… %Ln deposit(s) so far.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %Ln deposit(s) because %1. %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Couldn’t finish after %Ln deposit(s). %1 Try again.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewRule</name>
    <message>
        <source>deposits only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deposits as refunds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deposits as income</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleResultTexts</name>
    <message>
        <source>None of the transactions checked would change, but saving also checks the rest and may change some of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving doesn’t change any of these now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Saving changes %Ln of these now, and possibly others it didn’t check.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saving changes %Ln of these now.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are charge(s), and a refund rule only changes money coming in.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are spending, so this %1 category doesn’t apply.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are income, so this %1 category doesn’t apply.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Matches %Ln+ transactions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Matches %Ln transaction(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln was/were confirmed by someone and stay(s) as is unless you also update confirmed transactions.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are already filed this way.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are caught by another of your rules first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln is/are in (a) sealed month(s) and won’t change.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln split transaction(s) is/are left alone.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln transfer(s) is/are left alone.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Rule saved. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Rule saved. Changed %Ln transaction(s) so far; still checking older transactions…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rule saved, but updating existing transactions stopped after %Ln transaction(s) because %1. New transactions follow the rule.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rule saved, but updating existing transactions failed after %Ln transaction(s). New transactions follow the rule; save it again to retry.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No existing transactions needed changing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Changed %Ln transaction(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln in (a) sealed month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln other(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 stayed as it was/they were.</source>
        <extracomment>The first sentence, then what was left as it was: &quot;Changed 3 transactions. 1 in a sealed month stayed as it was.&quot;</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Transfer · not spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Changed %Ln transaction(s) so far; still checking older transactions…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunwayChartModel</name>
    <message>
        <source>today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking balance through %1: %2 today, projected %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SankeyLayout</name>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income + refunds + shortfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income + refunds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income + shortfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refunds + shortfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refunds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortfall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveErrorText</name>
    <message>
        <source>Check the highlighted fields and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsActivityRow</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsAllocationSection</name>
    <message>
        <source>Your allocations couldn&apos;t load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No savings goals yet — create one on the Savings page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save allocations. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of this deposit is available to allocate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split further</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocate to a goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocations exceed the deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocations exceed the available amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply allocations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsContribution</name>
    <message>
        <source>Removes funds from this savings goal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds funds to this savings goal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsContributionFields</name>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withdrawal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contribution Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a note about this contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contribution date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsContributionForm</name>
    <message>
        <source>Edit Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Withdrawal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsContributionGoalCard</name>
    <message>
        <source>Savings Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsContributionView</name>
    <message>
        <source>Cannot Edit Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This contribution is linked to a transaction and cannot be edited directly. Edit the transaction instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal will be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsEnvelopeCard</name>
    <message>
        <source>Add money</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsFieldHeaderRow</name>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsFundingPlan</name>
    <message>
        <source>Restore this goal to change its savings plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan will be removed when you save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an amount to save each period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1 %2 · %3 left this period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1 %2 · this period is funded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1 %2, starting %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a fresh amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top up to the amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add it on top of what&apos;s saved, each period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep it saved; existing savings count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your savings plan couldn&apos;t load. Close and reopen this goal to try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsFundingPlanCard</name>
    <message>
        <source>Savings plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save on a schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recurring amount to put toward this goal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save each period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount to save each period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First period starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsGoalBasics</name>
    <message>
        <source>Goal name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings goal actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsGoalDetail</name>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive this envelope?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its contributions will be preserved in Archived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its contribution history will also be deleted. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this contribution? The goal&apos;s current amount will be updated. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsGoalDetailView</name>
    <message>
        <source>SAVINGS ENVELOPE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your savings plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contribution history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No contributions yet. Add one to start making progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something Went Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsGoalDetailsCard</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the account balance as progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposits and withdrawals update the goal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress follows the account balance.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsGoalForm</name>
    <message>
        <source>%1 saved · %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New savings goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No deadline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count the current balance%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive this envelope?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its contributions will be preserved but marked as inactive. You can view it later by showing archived envelopes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its contribution history will also be deleted. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal saved, but the savings plan didn&apos;t save. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private account: only you can see this envelope.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional. Link the account where these savings live.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ((%1))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsGoalFormView</name>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsHero</name>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n envelope(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fund an envelope to get an ETA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reached so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2, %3 percent, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL SAVED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next milestone %1 · %2 seals first at this pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposits this month %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsHistoryRow</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsPage</name>
    <message>
        <source>of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracking %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1 details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit contribution to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete contribution to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contribution Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contribution has been removed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this contribution? This will update the goal&apos;s current amount. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent contributions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No contributions yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add contributions to savings goals to see them here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived envelopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your envelopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No archived envelopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active envelopes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelopes you archive will remain preserved here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a goal to start tracking target amount, deadline, and contributions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lands around %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funding envelopes on payday keeps the rhythm automatic in spirit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating savings data…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsPlan</name>
    <message>
        <source>No date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pace yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This envelope is fully funded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a target date and Fenlark will calculate the minimum monthly amount.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still needed today. Update the date if your plan changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target date has passed with %1 remaining. Choose a new date to rebuild the plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save at least %1 each month to meet the target date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recent %1/mo pace covers the %2 monthly minimum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase savings by at least %1/mo to get back on plan.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsRules</name>
    <message>
        <source>SEALED ✓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · OFF PACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · ALMOST</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Funded over %n contribution(s) — nice work.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1/mo pace · full by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/mo pace · decades at this rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — target is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a monthly rhythm and the ETA appears here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent contributions — the target date needs a rhythm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READY TO SPEND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO RHYTHM YET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 TO GO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsSkeleton</name>
    <message>
        <source>Loading savings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsStatus</name>
    <message>
        <source>%1% funded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavingsStore</name>
    <message>
        <source>Couldn&apos;t load savings data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backend to send the change to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecondLookItemRow</name>
    <message>
        <source>Mark as refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop tracking as income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track as recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecondLookSection</name>
    <message>
        <source>Worth a second look · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 has no budget this month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posted activity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 marked as a refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t finish marking %1 as a refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark %1 as a refund?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop tracking %1 as income?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its deposits are booked as refunds that net against spending instead of counting as income, new ones will be too, and it stops showing up in upcoming income. Deposits in sealed months stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It stops showing up in upcoming income and forecasts, and we won’t suggest it as recurring again. Past deposits keep their category. To book them as refunds instead, use Mark as refund.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t stop tracking it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No longer tracked as income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t mark it as a refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking %1 as a refund</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 · tracked as income %2, but %n deposit(s) is/are booked as refunds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeriesChoices</name>
    <message>
        <source>Subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paycheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twice a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 6 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingActionRow</name>
    <message>
        <source>Opens in your browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingNote</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAccessCategory</name>
    <message>
        <source>Help &amp; support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every feature explained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask a question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bug or product feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent improvements and fixes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAccountCategory</name>
    <message>
        <source>Your profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in &amp; security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule permanent removal of your account and financial data, with a 30-day grace period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out of Fenlark?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change profile picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit your first and last name. Your email address is the one you sign in with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown to your household and on your avatar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsActiveHouseholdSection</name>
    <message>
        <source>Active household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching households changes the shared budget and financial data shown across Fenlark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept to share this budget together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAssistantBehaviour</name>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply low-risk changes automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirming or renaming a recurring bill, fixing its kind or amount, and creating or editing a savings goal apply right away, with Undo on the card for 7 days. Budgets, Needs review, and dismissing or archiving bills always wait for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have view-only access, so the assistant can’t change anything for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load your settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A few lines on Monday mornings about how your week and budgets look, in your notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading settings…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAssistantMemory</name>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Things you asked Fenlark Intelligence to remember. Only you see these.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing yet. Try something like “Remember we’re saving for a house.”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it remembers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t load what it remembers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAssistantSubpage</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does, what it won&apos;t do, and how it handles your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete my Intelligence data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off Fenlark Intelligence?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It forgets what it remembers and cancels your reminders. Your conversations stay until you delete them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete your Intelligence data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes all your conversations, what it remembers, and your reminders. Changes it already made to your budget stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete everything</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsAssistantTurnOnSubpage</name>
    <message>
        <source>Turning on…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsBackLink</name>
    <message>
        <source>Back to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsBankConnectionRow</name>
    <message>
        <source>Connection actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink bank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsCategories</name>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Fenlark looks and when it alerts you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The active budget, the people in it, and household-wide options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections &amp; data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank connections, imports and exports, and how your data is protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reusable tags that group transactions across categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access &amp; support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user guide, help from the team, what&apos;s new, and this build&apos;s version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule or cancel permanent removal of your account and financial data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether it&apos;s on, how it behaves, what it remembers, and your Intelligence data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does and what it shares, before it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does, what it won&apos;t do, and how it handles your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your profile, how you sign in, and account security.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsColorPicker</name>
    <message>
        <source>Color %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsConnectedBanks</name>
    <message>
        <source>Connected banks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your role is view only. A household editor can connect, sync, reconnect, or unlink banks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No banks connected yet. Start with a secure, read-only connection; you can disconnect a bank at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect a bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link a bank or card account to sync transactions automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink this bank?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic syncing will stop. Your accounts and all of their transactions are kept and switch to manual tracking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDataCategory</name>
    <message>
        <source>Import &amp; export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring in account and transaction files when direct bank sync isn&apos;t available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download accounts, transactions, categories, budgets, savings goals, and tags in one CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a JSON backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a complete, machine-readable copy of your household&apos;s data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy &amp; trust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How bank access and your financial data are protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDeletionCategory</name>
    <message>
        <source>How deletion works</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30-day grace period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can keep using Fenlark and cancel at any time during the grace period. After it ends, deletion is permanent and can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank connections are revoked, and your profile, accounts, transactions, budgets, savings goals, and personal organization are removed after the grace period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete your account? Your account will be scheduled for deletion in 30 days. During this time you can still access your account, cancel the deletion at any time, and your data will remain intact. After 30 days, we will permanently delete your profile and account information, all your financial accounts, all transactions and budgets, all savings goals and contributions, and your personal organization. This action cannot be undone after the grace period ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Deletion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDeletionModel</name>
    <message>
        <source>Deletion scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedules permanent removal of your Fenlark account and financial data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Deletion Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDeletionNotice</name>
    <message>
        <source>Account scheduled for deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel deletion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsHouseholdCategory</name>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading household settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Household options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count dividends and interest as income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dividends, trades and fees normally stay inside Investments, out of your budget and the Inbox. Turn this on if your household lives on investment income.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsNotificationSections</name>
    <message>
        <source>Loading notification settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-app notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show new alerts in the notification bell while you use Fenlark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable in-app notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable desktop notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email delivery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send eligible notification summaries to your account email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable email notification delivery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause desktop notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold notifications on this computer during a local time range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable quiet hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet hours start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet hours end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPageModel</name>
    <message>
        <source>Changes save as you make them unless an action says otherwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletion Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account will remain active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export your data. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your backup has been saved as a JSON file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data has been downloaded as a CSV file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPasswordSheet</name>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your other sessions are signed out once it&apos;s changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat the new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPreferencesCategory</name>
    <message>
        <source>Appearance &amp; region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow your device or choose light or dark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regional defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsProfileSheet</name>
    <message>
        <source>Your profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a profile photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change photo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose photo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PNG or JPEG image. Its middle square is kept, at 256 by 256 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsSectionNav</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsShellPage</name>
    <message>
        <source>This part of Settings is on its way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Account Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to cancel your scheduled account deletion? Your account will remain active and all scheduled deletions will be cancelled. You can continue using your account as normal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser could open the page. Its address:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Couldn&apos;t load your profile. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save your theme preference to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t schedule account deletion. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t cancel the deletion. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t export your data. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t change your profile photo. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTagsCategory</name>
    <message>
        <source>New tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags group transactions across categories, like a trip, a wedding, or tax prep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip, wedding, tax prep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New tag name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tags yet. Tags you create here can be added to any transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete tag?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTeamSections</name>
    <message>
        <source>Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load your household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading household settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pending invitations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your household is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite a partner or family member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>partner@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address to invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Household role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove household member?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoke invitation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoke invitation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsToastCard</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidePanelCloseButton</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarAccountButton</name>
    <message>
        <source>Account menu, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No browser could open the support page. Its address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to light mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to dark mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarCollapseButton</name>
    <message>
        <source>Expand sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarStatus</name>
    <message>
        <source>All clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 to review</source>
        <extracomment>How many items wait in the Inbox, as &quot;6 to review&quot;; the count is written whole.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 net</source>
        <extracomment>The month&apos;s name and its net amount, as &quot;March: $1,234.50 net&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, prices out of date</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n stale</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1/mo</source>
        <extracomment>An amount each month, as &quot;$1,200/mo&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · stale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignInFailureAlert</name>
    <message>
        <source>Couldn&apos;t finish signing in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignedOutView</name>
    <message>
        <source>Fenlark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feel more in control of your money.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See your accounts, plan your spending, and know what’s coming next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing secure sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already have an account? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You sign in here, in this window, with your e-mail address and password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlideOverRoute</name>
    <message>
        <source>Add Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Savings Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Savings Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Contribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplitCategoriesSheet</name>
    <message>
        <source>Split Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubmenuRow</name>
    <message>
        <source>Opens a submenu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagPicker</name>
    <message>
        <source>The tag could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name for the tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag names can be at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeamMemberRole</name>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeamSectionsModel</name>
    <message>
        <source>They&apos;ll share and manage this budget with you. Existing Fenlark users see the invitation in the app; everyone else gets it by email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inviting is paused while this account is scheduled for deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only household admins can invite members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will no longer be able to join with this invite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invitation sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invited as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoke invitation for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They&apos;ll share and manage this budget with you. They&apos;ll find the invitation in the app when they sign in with that address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeamStore</name>
    <message>
        <source>%1 was invited as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load the household&apos;s members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an email to send an invitation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This person is already a member of your budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send invitation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The invitation has been revoked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This invite was already accepted, revoked, or expired. We removed it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not revoke invitation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member role was updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not update member role.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member was removed from the organization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove this member.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TeamTexts</name>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (You)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re the owner. Owners control the household, admins can invite and manage people, and members work with the shared budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re an admin. Owners control the household, admins can invite and manage people, and members work with the shared budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re a %1. Owners control the household, admins can invite and manage people, and members work with the shared budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n member(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This household is limited to %1 members, and pending invitations count toward that. Remove a member or revoke a pending invitation to invite someone else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This household is limited to %1 members. Remove a member or revoke a pending invitation to invite someone else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This member will immediately lose access to this household&apos;s shared budget and data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will immediately lose access to this household&apos;s shared budget and data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an email to send an invitation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was invited as %2. If they already have a Fenlark account, they&apos;ll see it in-app next time they open the app — otherwise it&apos;s in their email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invitation already resolved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invitation revoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revoke failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role update failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was invited as %2. They&apos;ll find the invitation in the app when they sign in with that address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemePreferenceToggle</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme preference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionCategoryPicker</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (suggested)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionChoosers</name>
    <message>
        <source>%1 · %2</source>
        <comment>account type · institution</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 #%3</source>
        <comment>account type · institution #last four digits</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionFeed</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tagged %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can&apos;t be selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionMonthHeader</name>
    <message>
        <source>In </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · Out </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>net</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionNoteTagsGroup</name>
    <message>
        <source>Add note and tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add tag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionQuestionAnswerPanel</name>
    <message>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionQuestionAskPanel</name>
    <message>
        <source>Note (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to know?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionQuestionCard</name>
    <message>
        <source>Sends a question about this transaction to your household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withdraw your question?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withdraw question</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionQuestions</name>
    <message>
        <source>Can you add details for this transaction?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write an answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gets a notification and can answer from this transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>title · amount</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t send your answer. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t send the question. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re not connected yet. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionRow</name>
    <message>
        <source>+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category: %1. Change category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, open question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionTagPickerSheet</name>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search or create a tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag color %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name above to create a tag.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionsBulk</name>
    <message>
        <source>No transactions changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Marked %n transaction(s) as transfer(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n linked to their other account</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unmatched (no reliable match)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already linked</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped (sealed month)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Restored %n transaction(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed since, left as is.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a sealed month, left as is.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 moved to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n transfer(s) skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in sealed months</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>transaction(s) selected</source>
        <extracomment>The count is drawn apart, before this text.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Select up to %n transactions to mark as transfers.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionsBulkBar</name>
    <message>
        <source>Exit Bulk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionsFilterMenu</name>
    <message>
        <source>No accounts found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No accounts available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No categories available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tags found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tags available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refund/Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Card Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionsFilterStore</name>
    <message>
        <source>No connection to the server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionsHeaderControls</name>
    <message>
        <source>Download transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search transactions...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionsPage</name>
    <message>
        <source>Showing loaded results — connect to search older transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer and credit card payment categories are fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Your First Transaction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionsPagingFailedFooter</name>
    <message>
        <source>Couldn&apos;t load more transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionsShellPage</name>
    <message>
        <source>New Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransactionsSkeleton</name>
    <message>
        <source>Loading transactions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferAccountFlowCard</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No accounts found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferPairing</name>
    <message>
        <source>Nothing to link yet. When %1&apos;s side syncs, we&apos;ll link the two, or ask you to confirm the match in Inbox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the other side…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create the matching entry in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this if none of the above is the other side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching transaction found on this account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create and Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>date · amount</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the other side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not linked to a second account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This payment is already excluded from spending. %1&apos;s side will arrive with its next bank sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This transfer is already excluded from spending. %1&apos;s side will arrive with its next bank sync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the account it went to below to link the other side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the account it came from below to link the other side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This payment is excluded from spending, but its matching account entry was not found. Link the pair from Inbox before editing it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendChanges</name>
    <message>
        <source>Where spending moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where income moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spending in either period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No income in either period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show fewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No merchant got more of your money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No merchant got less of your money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new merchants this period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>— charges</source>
        <extracomment>A count of charges that is not known.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 charge(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrendChangesCategorySection</name>
    <message>
        <source>Category type and order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biggest change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendChangesMerchantSection</name>
    <message>
        <source>Merchants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merchant changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendChangesWorthALook</name>
    <message>
        <source>Worth a look</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendComparisonChart</name>
    <message>
        <source>%1 vs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendSignals</name>
    <message>
        <source>vs %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spent vs %2 by the same day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 all month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs your usual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough history yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So far vs %1 by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projected to spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spent so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget %1 · on pace for %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across categories with budgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbudgeted spend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending without a category budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-budget streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months in a row at or under plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Within budget %1% of the time (last %n month(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrendWindows</name>
    <message>
        <source>vs the same days of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs the %1 weeks before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs the same %1 weeks last year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs %1 through %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs the 12 months before</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendsHero</name>
    <message>
        <source>Compare against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running total by day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year to date and 12 months always compare with last year.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared with the same stretch last year; weeks line up by weekday.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared with the period right before it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 pts</source>
        <extracomment>A change in percentage points, its sign then its size: &quot;+2.5 pts&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendsOverTime</name>
    <message>
        <source>Last 4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 3 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over time · income vs spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over time range: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading income and spending over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No prior-period data to compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show categories for a period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>overspent · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>net · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a period to see its categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spending in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vs %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions in this range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendsTab</name>
    <message>
        <source>Last year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrendsTabSkeleton</name>
    <message>
        <source>Loading trends</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateAccountValueView</name>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value as of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateNoticeOverlay</name>
    <message>
        <source>Open Download Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatesSection</name>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark looks for a new version once a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDisplayName</name>
    <message>
        <source>Fenlark User</source>
        <comment>a person without a name or email</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebSearchField</name>
    <message>
        <source>Clear search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebSidebar</name>
    <message>
        <source>Fenlark home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebSwitch</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeCategoryPreview</name>
    <message>
        <source>Top categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Know where it goes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A clearer picture of your spending.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeGoalRow</name>
    <message>
        <source> of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeMoneyPreview</name>
    <message>
        <source>Example preview: 620 dollars left in your monthly budget, 4,250 dollars across your accounts, and rent of 950 dollars due in five days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your monthly plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left in your budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Together at a glance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rent · in 5 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeSavingsPreview</name>
    <message>
        <source>Savings goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make room for your plans.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch each goal grow, at your pace.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorthALook</name>
    <message>
        <source>Nothing unusual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routine dividends and reinvestments don&apos;t need your attention.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worth a look · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark %1 as seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An option expired on %1 and still shows among the holdings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 expired on %2 and still shows among the holdings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XLSXImportError</name>
    <message>
        <source>The &quot;first&quot; sheet is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;%1&quot; sheet is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Excel file has no worksheets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Excel file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Excel file is damaged: the text of its cells could not be read. Open it in your spreadsheet program, save it again and choose it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::app::AuthClientSignUpNames</name>
    <message>
        <source>The new account is no longer signed in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::app::AuthProfileEditor</name>
    <message>
        <source>%1 Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::app::DataUpdateProgress</name>
    <message>
        <source>Updating your data… %1%</source>
        <extracomment>On the splash while the local data of an earlier version is brought up to date; %1 is how far, in percent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::app::HostedSignInForm</name>
    <message>
        <source>Enter your e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::app::HostedSignInModifier</name>
    <message>
        <source>%1 Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::app::LocalDataNotices</name>
    <message numerus="yes">
        <source>%n record(s) could not be read; the rest of your data is fine.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A check of your data file found damage. Export a JSON backup now, from Settings under Connections &amp; data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::app::StandInHostedAuthentication</name>
    <message>
        <source>The sign-in was abandoned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in window was closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::app::WelcomeNotices</name>
    <message>
        <source>You&apos;re offline. Fenlark can&apos;t reach its server and keeps trying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark can&apos;t remember your sign-in: no keyring service is running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::app::WelcomePreviewCarouselModel</name>
    <message>
        <source>Monthly plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1 example</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::auth::AuthClient</name>
    <message>
        <source>The sign-in service is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one is signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session has ended. Sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t reach the sign-in service.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::dashboard::BudgetDraftSheetModel</name>
    <message>
        <source>Include %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No open proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the categories you keep on will change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::dashboard::DashboardPageModel</name>
    <message>
        <source>%1 budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No budget set this month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of %1 used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs attention · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing expected in the next 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent transactions yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No expenses recorded this month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::household::HouseholdAccessGate</name>
    <message>
        <source>Your budget is still being prepared. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening your budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join your household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open household</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept &amp; switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::household::questions::TransactionQuestionCardModel</name>
    <message>
        <source>Answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No note added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can you add details for this transaction?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You asked %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 won&apos;t be asked about this transaction anymore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t withdraw the question. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::imports::ImportFileReader</name>
    <message>
        <source>The file is too large to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::imports::ImportRunner</name>
    <message>
        <source>Imported %1 rows. %2 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Some rows may have been imported; the import is listed in Import History, where you can roll it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import couldn&apos;t finish. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::imports::ImportView</name>
    <message>
        <source>Unable to Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This import is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample CSV could not be prepared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose CSV or Excel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your role is view only. A household editor can import files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns: name, type, issuer, last4, opening balance, and optional credit limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports Fenlark, Chase, Bank of America, Mint, and YNAB CSV exports, plus Excel (.xlsx) files like the web import template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus %1 more validation issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n New Category(s) Will Be Created</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n row(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Import %1 accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import %1 transactions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates were read with the month first: %1 is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 imported · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This removes transactions created by &quot;%1&quot;. Accounts are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Interrupted; nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import&apos;s details couldn&apos;t be loaded. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import couldn&apos;t be rolled back. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 imported · Interrupted; they stay, as a month they went into is closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::insights::CashFlowFlowSectionModel</name>
    <message>
        <source>Where money moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% of %1 income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · + %2 refunded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 refunded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No money has moved in %1 yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfers are excluded. Refunds beyond a category&apos;s spending flow in as a source. Smaller categories are grouped so every path stays readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfers are excluded. Smaller categories are grouped so every path stays readable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hatched paths are too small to see at scale and are drawn larger than their amount.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::insights::MonthNavigatorModel</name>
    <message>
        <source>Choose month, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::insights::MonthPickerModel</name>
    <message>
        <source>Previous year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECTED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::insights::PlanVsActualChartModel</name>
    <message>
        <source>Period: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan vs actual · by month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set budgets to see how you track against plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget variance history chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual spending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::insights::SankeyChartModel</name>
    <message>
        <source>&lt;1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not to scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::insights::TrendComparisonChartModel</name>
    <message>
        <source>%1 compared with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No activity in this window yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::insights::TrendSignalsModel</name>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · running total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, full month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::notifications::NotificationCenterViewModel</name>
    <message>
        <source>%1 unread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::recurring::EditRecurringSeriesForm</name>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop tracking %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::recurring::RecurringLifecycleActions</name>
    <message>
        <source>Tracking paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause or archive to stop forecasts and reminders. Past transactions stay available. This does not cancel payments with your provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::recurring::RecurringLinkPanelModel</name>
    <message>
        <source>Link to existing recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 into the series it belongs to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its transactions move into the series you pick, and future ones that look like it join that series automatically. %1 then stops being tracked on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other tracked income series to link to yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other tracked spending series to link to yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No series match “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t link recurring series</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n transaction(s) moved. Future matches will join it automatically.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>fenlark::recurring::RecurringLinkSheetModel</name>
    <message>
        <source>Link Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link %1 to %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::recurring::RecurringSeriesHistory</name>
    <message>
        <source>%1 · %2</source>
        <comment>date · account</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 linked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::settings::AssistantBehaviourModel</name>
    <message>
        <source>Couldn&apos;t save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::settings::AssistantMemoryModel</name>
    <message>
        <source>Delete “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::settings::AssistantPageModel</name>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning it off forgets what it remembers and cancels your reminders; your conversations stay until you delete them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 messages this month. Resets at the start of next month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On. Resets at the start of next month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On · %1 of %2 messages this month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off. Ask questions about your budget and let it handle routine upkeep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available for this household yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted. Your conversations, memory, and reminders are gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of it couldn’t be deleted. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversations, what it remembers, and reminders. Changes it already made to your budget stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t turn it on. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::settings::ConnectedBanksModel</name>
    <message>
        <source>Bank connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New transactions will appear shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This bank synced less than a minute ago. Try again in %1s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync failed to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing will resume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank unlinked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its accounts were kept and switched to manual tracking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t start bank connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::settings::NotificationPreferencesModel</name>
    <message>
        <source>Show new unread alerts on this computer. Alerts also appear in the notification bell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked in your desktop&apos;s settings. Allow notifications for Fenlark there, then turn this on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on to ask this computer for notification permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet hours must have different start and end times.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::settings::PreferencesCategoryModel</name>
    <message>
        <source>Dates, times and amounts follow your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates and times follow your device. Amounts are shown in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require your login password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require your login password when opening Fenlark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a login password for your account to lock Fenlark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When opening Fenlark on this computer. Asks again after a minute away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On · behavior, memory, and your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off · turn on, or delete your data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::settings::TagsCategoryModel</name>
    <message>
        <source>This removes &quot;%1&quot; from every transaction using it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag not created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tag is available for transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag not updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transactions using this tag have been updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag not deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tag was removed from matching transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::shell::AuthenticatedShell</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t sign out. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your role is view only. A household editor can make changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::shell::Commands</name>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <comment>a menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <comment>a menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <comment>a menu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::shell::InstitutionChooserModel</name>
    <message>
        <source>Use &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::shell::ProfileEditor</name>
    <message>
        <source>Passwords can&apos;t be changed here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::support::Diagnostics</name>
    <message>
        <source>Could not export diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local diagnostic summaries file could not be prepared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 stored on this computer. Financial data, names, emails, account IDs, and transaction content are excluded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diagnostic summaries could not be saved there. Any file that was there is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::support::IssueReport</name>
    <message>
        <source>It&apos;s a bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What went wrong?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s on your mind?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What can we help with?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What did you expect, and what happened instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An idea, a pain point, something you love…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask anything about your budget or account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question sent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::support::IssueReportFile</name>
    <message>
        <source>Fenlark bug report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps to reproduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::support::IssueReportForm</name>
    <message>
        <source>Couldn&apos;t send your report. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-ups arrive in your notification bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save, copy or e-mail your report to pass it on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save or copy your report to pass it on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark is running on this computer alone, so a report sent from here would reach no one. Save it as a file, copy it, or put it in an e-mail to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark is running on this computer alone, so a report sent from here would reach no one. Save it as a file or copy it to pass it on yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds your system and the pages you visited. Never includes financial data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helps us fix this faster. Never includes financial data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exactly what&apos;s added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exactly what&apos;s sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved there: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be copied. Save it as a file instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report is on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail app could open the message. Save or copy the report instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your mail app has the report in a new message to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::support::Updates</name>
    <message>
        <source>Updates aren&apos;t set up in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last checked %1 at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates %1 at %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No check has succeeded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New versions download in the background and install when you quit Fenlark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on automatic checks first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system&apos;s package manager installs new versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark %1 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenlark is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1. Download the new version and install it with your system&apos;s package manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the newest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed couldn&apos;t be reached. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed isn&apos;t signed, so nothing from it was used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed&apos;s signature doesn&apos;t match this build&apos;s key, so nothing from it was used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed couldn&apos;t be read, so nothing from it was used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::support::UpdatesSection</name>
    <message>
        <source>Fenlark %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactionforms::AddTransactionForm</name>
    <message>
        <source>Select category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactionforms::EditTransactionModel</name>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactionforms::InvestmentActivityModel</name>
    <message>
        <source>Moving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count in my budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>date · account</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t move it. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactionforms::RecurringLinkSheet</name>
    <message>
        <source>New Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <comment>cadence · amount</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link %1 to %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t Create Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t Link Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other expense</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactionforms::TipDetailsModel</name>
    <message>
        <source>Add tip details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated tip %1 · included in total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip %1 · included in total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The final restaurant charge was higher than the authorization. This may be a tip or an order adjustment. Check your receipt before confirming.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the tip from your receipt. It is already included in the transaction total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not load tip details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save tip. Check the amount and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactionforms::TransferAccountChooser</name>
    <message>
        <source>Select account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FROM ACCOUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TO ACCOUNT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactions::CategorySplitEditorModel</name>
    <message>
        <source>Add category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 category limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactions::PendingTransactionLink</name>
    <message>
        <source>Question unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This transaction was removed, or it&apos;s on an account you can&apos;t see.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This question was removed, or it&apos;s on an account you can&apos;t see.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactions::TagPickerModel</name>
    <message>
        <source>No tags yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching tags</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactions::TransactionsCsvSaver</name>
    <message>
        <source>There is nothing to save yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactions::TransactionsExportFetch</name>
    <message>
        <source>The transactions could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transactions could not be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactions::TransactionsFilterStore</name>
    <message>
        <source>Couldn&apos;t load tags.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load tag data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::transactions::TransactionsPageModel</name>
    <message>
        <source>Searching your full history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches in the transactions searched (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transactions match your filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading more transactions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All transactions loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>so far, searching older…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· Only this category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk Action Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked as Transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust your filters to export transactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln transaction(s) in search</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>fenlark::ui::FileShareSheetController</name>
    <message>
        <source>“%1” could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only files on this computer can be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fenlark::ui::SaveDestination</name>
    <message>
        <source>Saved “%1” in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder on this computer to save the file in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
