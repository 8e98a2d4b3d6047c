<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <source> · %n stale</source>
        <translation>
            <numerusform> · %n stale</numerusform>
            <numerusform> · %n stale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paused, archived &amp; ended · %n</source>
        <translation>
            <numerusform>Paused, archived &amp; ended · %n</numerusform>
            <numerusform>Paused, archived &amp; ended · %n</numerusform>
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
