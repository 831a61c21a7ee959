<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Note: With this feature being enabled, the power consumption will increase.</source>
        <translation>注意：启用此功能后，功耗将增加。</translation>
    </message>
    <message>
        <source>Report Interval Range：30-64800.</source>
        <translation>上报间隔范围：30-64800。</translation>
    </message>
    <message>
        <source>The AI data polling interval should be less than the reporting interval.</source>
        <translation>AI 数据轮询间隔应小于上报间隔。</translation>
    </message>
    <message>
        <source>Data Polling Interval Range：5-3600.</source>
        <translation>数据轮询间隔范围：5-3600。</translation>
    </message>
    <message>
        <source>The data polling interval should be less than the reporting interval.</source>
        <translation>数据轮询间隔应小于上报间隔。</translation>
    </message>
    <message>
        <source>Power Output Time Before Collect Range：%1-%2.</source>
        <translation>采集前电源输出时间范围：%1-%2。</translation>
    </message>
    <message>
        <source>Data Polling Interval Range：0-86400.</source>
        <translation>数据轮询间隔范围：0-86400。</translation>
    </message>
    <message>
        <source>Execution Interva Range：10-1000.</source>
        <translation>执行间隔范围：10-1000。</translation>
    </message>
    <message>
        <source>Max Resp Time Range：10-1000.</source>
        <translation>最大响应时间范围：10-1000。</translation>
    </message>
    <message>
        <source>Max Retry Times Range：0-5.</source>
        <translation>最大重试次数范围：0-5。</translation>
    </message>
    <message>
        <source>Power Output Time Range：%1-%2.</source>
        <translation>电源输出时间范围：%1-%2。</translation>
    </message>
    <message>
        <source>Port Range: 2-84,86-223.</source>
        <translation>端口范围：2-84,86-223。</translation>
    </message>
    <message>
        <source>Valid Range：0-255.</source>
        <translation>有效范围：0-255。</translation>
    </message>
    <message>
        <source>Valid Range：0-65534.</source>
        <translation>有效范围：0-65534。</translation>
    </message>
    <message>
        <source>Valid Range：1-9.</source>
        <translation>有效范围：1-9。</translation>
    </message>
    <message>
        <source>Valid Range：1-%1.</source>
        <translation>有效范围：1-%1。</translation>
    </message>
    <message>
        <source>Only 0-9, a-z, A-Z, Chinese characters, hyphen (-), uderscore (_) and blanks are allowed.</source>
        <translation>只允许 0-9、a-z、A-Z、汉字、连字符 (-)、下划线 (_) 和空格。</translation>
    </message>
</context>
</TS>
