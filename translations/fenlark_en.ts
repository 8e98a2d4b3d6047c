<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
