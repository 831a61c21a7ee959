<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>New Password               </source>
        <translation>新密码               </translation>
    </message>
    <message>
        <source>Confirm Password     </source>
        <translation>确认密码     </translation>
    </message>
    <message>
        <source>Change Password       </source>
        <translation>修改密码       </translation>
    </message>
    <message>
        <source>Interface 1 (Pin2)
   3V3 Output</source>
        <translation>接口 1 (Pin2)
   3V3 输出</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Reporting Interval</source>
        <translation>上报间隔</translation>
    </message>
    <message>
        <source>Interface 2 (Pin2)
   3V3 Output</source>
        <translation>接口 2 (Pin2)
   3V3 输出</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>This is a device for ... </source>
        <translation>这是一台用于……的设备 </translation>
    </message>
    <message>
        <source>The device returns to 
the power supply state</source>
        <translation>设备上电后
恢复的状态</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>断电</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>上电</translation>
    </message>
    <message>
        <source>Last working status</source>
        <translation>保持断电前状态</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Execution Interval</source>
        <translation>执行间隔</translation>
    </message>
    <message>
        <source>Max Resp Time</source>
        <translation>最大响应时间</translation>
    </message>
    <message>
        <source>Stop Bit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>1 bits</source>
        <translation>1 位</translation>
    </message>
    <message>
        <source>2 bits</source>
        <translation>2 位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无校验</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Data Polling Interval</source>
        <translation>数据轮询间隔</translation>
    </message>
    <message>
        <source>Data Bit</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>Max Retry Times</source>
        <translation>最大重试次数</translation>
    </message>
    <message>
        <source>Modbus RS485 bridge LoRaWAN</source>
        <translation>Modbus RS485 桥接 LoRaWAN</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enable this mode to collect data from slave devices and then send it to Network Server via LoRaWAN. &lt;/p&gt;&lt;p&gt;This mode also has the capability to change the behaviour of the ModBus device by writing into its registres.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用此模式后，将从从站设备采集数据，并通过 LoRaWAN 发送到网络服务器。&lt;/p&gt;&lt;p&gt;此模式还可以通过写入 ModBus 设备的寄存器来改变设备的行为。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eenter the LoRaWAN frame port for transparent transmission between RU23-D9 and Network Server.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;输入 RU23-D9 与网络服务器之间透明传输所用的 LoRaWAN 帧端口。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Power Output Time Before Collect</source>
        <translation>采集前电源输出时间</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>接口类型</translation>
    </message>
    <message>
        <source>Interface 1 (Pin1)
5/9/12V Output</source>
        <translation>接口 1 (Pin1)
5/9/12V 输出</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>    Channel Settings</source>
        <translation>    通道设置</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>线圈</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>离散输入</translation>
    </message>
    <message>
        <source>Input Register(INT16)</source>
        <translation>输入寄存器(INT16)</translation>
    </message>
    <message>
        <source>Input Register(INT32)</source>
        <translation>输入寄存器(INT32)</translation>
    </message>
    <message>
        <source>Input Register(Float)</source>
        <translation>输入寄存器(浮点)</translation>
    </message>
    <message>
        <source>Holding Register(INT16)</source>
        <translation>保持寄存器(INT16)</translation>
    </message>
    <message>
        <source>Holding Register(INT32)</source>
        <translation>保持寄存器(INT32)</translation>
    </message>
    <message>
        <source>Holding Register(Float)</source>
        <translation>保持寄存器(浮点)</translation>
    </message>
    <message>
        <source>Input Register(INT32 with upper 16 bits)</source>
        <translation>输入寄存器(INT32 高16位在前)</translation>
    </message>
    <message>
        <source>Input Register(INT32 with lower 16 bits)</source>
        <translation>输入寄存器(INT32 低16位在前)</translation>
    </message>
    <message>
        <source>Holding Register(INT32 with upper 16 bits)</source>
        <translation>保持寄存器(INT32 高16位在前)</translation>
    </message>
    <message>
        <source>Holding Register(INT32 with lower 16 bits)</source>
        <translation>保持寄存器(INT32 低16位在前)</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Up to 8 channels</source>
        <translation>最多 8 个通道</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Slave ID</source>
        <translation>从站 ID</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Channel ID</source>
        <translation>通道 ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>有符号</translation>
    </message>
    <message>
        <source>Fetch All</source>
        <translation>全部读取</translation>
    </message>
    <message>
        <source>Interface Name</source>
        <translation>接口名称</translation>
    </message>
    <message>
        <source>Digital Input1</source>
        <translation>数字输入1</translation>
    </message>
    <message>
        <source>Digital Output1</source>
        <translation>数字输出1</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Digital Input</source>
        <translation>数字输入</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It is related to the access device, for example, if the access device is powered by itself, no input is required.  &lt;/p&gt;&lt;p&gt;If the access device is at low level, it needs to be pulled high, and if the access device is at high level, it needs to be pulled low.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;与接入设备有关，例如接入设备自身供电时，无需输入。&lt;/p&gt;&lt;p&gt;接入设备为低电平时需要上拉，接入设备为高电平时需要下拉。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Pull Down</source>
        <translation>下拉</translation>
    </message>
    <message>
        <source>Pull Up</source>
        <translation>上拉</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>数字滤波</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the filter function is enabled, the minimum pulse rate of 250us can be counted.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用滤波功能后，最短可计数 250us 的脉冲。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>keep last value when power off</source>
        <translation>断电时保持最后的值</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Counter values</source>
        <translation>计数值</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清零</translation>
    </message>
    <message>
        <source>Digital Input2</source>
        <translation>数字输入2</translation>
    </message>
    <message>
        <source>Digital Output2</source>
        <translation>数字输出2</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>模拟量输入</translation>
    </message>
    <message>
        <source>Analog Input 1</source>
        <translation>模拟量输入 1</translation>
    </message>
    <message>
        <source>Analog Input Signal Type</source>
        <translation>模拟量输入信号类型</translation>
    </message>
    <message>
        <source>4-20 mA</source>
        <translation>4-20 mA 电流</translation>
    </message>
    <message>
        <source>0-10 V</source>
        <translation>0-10 V 电压</translation>
    </message>
    <message>
        <source>Interface 2 (Pin1)
 5/9/12V Output</source>
        <translation>接口 2 (Pin1)
 5/9/12V 输出</translation>
    </message>
    <message>
        <source>Analog Input 2</source>
        <translation>模拟量输入 2</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>采集</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
</TS>
