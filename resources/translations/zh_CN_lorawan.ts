<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>LoRaWAN &gt;</source>
        <translation>LoRaWAN 设置 &gt;</translation>
    </message>
    <message>
        <source>Comfirmed Mode</source>
        <translation>确认模式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the device does not receive ACK bit from NS after sending packet to the NS,the device will resend the packet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设备向 NS 发送数据包后，如果没有收到 NS 的 ACK 确认位，将重发该数据包。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>App EUI</source>
        <translation>应用 EUI</translation>
    </message>
    <message>
        <source>LoRaWAN Version</source>
        <translation>LoRaWAN 版本</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>Application Session Key</source>
        <translation>应用会话密钥</translation>
    </message>
    <message>
        <source>ADR Mode</source>
        <translation>ADR 模式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enable this mode to optimize the Data Rate,Airtime and Energy Consumption of uplink data, it's recommended to enable in stable RF conditions.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用此模式可优化上行数据的数据速率、空中传输时间和能耗，建议在射频条件稳定时启用。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choose which spreading factor is the default&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;选择默认的扩频因子&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Application Port             </source>
        <translation>应用端口             </translation>
    </message>
    <message>
        <source>Network Session Key</source>
        <translation>网络会话密钥</translation>
    </message>
    <message>
        <source>RS232 Port             </source>
        <translation>RS232 端口             </translation>
    </message>
    <message>
        <source>Support Frequency : </source>
        <translation>支持频段： </translation>
    </message>
    <message>
        <source>Join Type</source>
        <translation>入网方式</translation>
    </message>
    <message>
        <source>Alarm Report Confirmed</source>
        <translation>告警上报确认</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;After sending the attribute package or alarm packet or battery packet to the network server.&lt;/p&gt;&lt;p&gt;if the device does not receive ACK bit from the Network Server, then the device will resend the packet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设备向网络服务器发送属性包、告警包或电池包后，&lt;/p&gt;&lt;p&gt;如果没有收到网络服务器的 ACK 确认位，设备将重发该数据包。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Working Mode:</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>网络 ID</translation>
    </message>
    <message>
        <source>Application Key</source>
        <translation>应用密钥</translation>
    </message>
    <message>
        <source>Device EUI</source>
        <translation>设备 EUI</translation>
    </message>
    <message>
        <source>   Set the number of packets sent</source>
        <translation>   设置发送的数据包数量</translation>
    </message>
    <message>
        <source>packets</source>
        <translation>个数据包</translation>
    </message>
    <message>
        <source>Rejoin Mode</source>
        <translation>重新入网模式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The reporting period is less than 30 minutes, and the device will send a detection signal every 30 minutes. If the NS sends no feedback, the device will rejoin the network. If the reporting period is more than 30 minutes, the detection period will be the reporting period. You can set the total number of detection signals sent by the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;上报周期小于 30 分钟时，设备每 30 分钟发送一次检测信号；如果 NS 没有反馈，设备将重新入网。上报周期大于 30 分钟时，检测周期即为上报周期。您可以设置设备发送检测信号的总次数。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TXPower</source>
        <translation>发射功率</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is used to determine the SF and Data Rate to Join the Network Server, If ADR is disabled, the uplink data will follow this rule as well.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此选项用于确定加入网络服务器时使用的扩频因子和数据速率；如果禁用 ADR，上行数据也将遵循此规则。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Spread Factor</source>
        <translation>扩频因子</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Frequency/MHz</source>
        <translation>频率/MHz</translation>
    </message>
    <message>
        <source>Max Datarate</source>
        <translation>最大数据速率</translation>
    </message>
    <message>
        <source>Min Datarate</source>
        <translation>最小数据速率</translation>
    </message>
    <message>
        <source>Channel Plan</source>
        <translation>信道计划</translation>
    </message>
    <message>
        <source>Enabled Channel Index:</source>
        <translation>启用的信道序号：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please enter the index of the channel to be enabled in the input box, separated by commas.&lt;br/&gt;For example:&lt;br/&gt;1, 40: Enabling Channel1  and Channel40&lt;br/&gt;1-40: Enabling Channel1 to Channel40&lt;br/&gt;1-40, 60: Enabling Channel1 to Channel40 and Channel60&lt;br/&gt;All: Enabling all channels.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请在输入框中输入要启用的信道序号，以逗号分隔。&lt;br/&gt;例如：&lt;br/&gt;1, 40：启用信道1和信道40&lt;br/&gt;1-40：启用信道1至信道40&lt;br/&gt;1-40, 60：启用信道1至信道40以及信道60&lt;br/&gt;All：启用全部信道。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Channel Index</source>
        <translation>信道序号</translation>
    </message>
    <message>
        <source>Channel Spacing/MHz</source>
        <translation>信道间隔/MHz</translation>
    </message>
    <message>
        <source>BW/kHz</source>
        <translation>带宽/kHz</translation>
    </message>
    <message>
        <source>Note: 
64 channels numbered 0 to 63 utilizing LoRa 125 kHz BW starting at 902.3 MHz and incrementing linearly by 0.2 MHz to 914.9
8 channels numbered 64 to 71 utilizing LoRa 500 kHz BW starting at 903.0 MHz and incrementing linearly by 1.6 MHz to 914.2</source>
        <translation>注意：
64 个信道，编号 0 至 63，使用 LoRa 125 kHz 带宽，从 902.3 MHz 起按 0.2 MHz 线性递增至 914.9
8 个信道，编号 64 至 71，使用 LoRa 500 kHz 带宽，从 903.0 MHz 起按 1.6 MHz 线性递增至 914.2</translation>
    </message>
    <message>
        <source>ReTx</source>
        <translation>重传次数</translation>
    </message>
    <message>
        <source>Join Trials</source>
        <translation>入网尝试次数</translation>
    </message>
    <message>
        <source>RX2 Datarate</source>
        <translation>RX2 数据速率</translation>
    </message>
    <message>
        <source>Duty Cycle Switch</source>
        <translation>占空比开关</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <translation>占空比</translation>
    </message>
    <message>
        <source>Receive Delay1</source>
        <translation>接收延时1</translation>
    </message>
    <message>
        <source>Receive Delay2</source>
        <translation>接收延时2</translation>
    </message>
    <message>
        <source>Join Delay1</source>
        <translation>入网延时1</translation>
    </message>
    <message>
        <source>Uplink Frame Counter</source>
        <translation>上行帧计数</translation>
    </message>
    <message>
        <source>Downlink Frame Counter</source>
        <translation>下行帧计数</translation>
    </message>
    <message>
        <source>RX2 Channel Frequency</source>
        <translation>RX2 信道频率</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
</context>
</TS>
