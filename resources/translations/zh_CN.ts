<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Serial Port Settings</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Connecting to device, please wait...</source>
        <translation>正在连接设备，请稍候...</translation>
    </message>
    <message>
        <source>Serial information  &gt;</source>
        <translation>串口信息  &gt;</translation>
    </message>
    <message>
        <source>Connect..</source>
        <translation>连接..</translation>
    </message>
    <message>
        <source>Settings &gt;</source>
        <translation>设置 &gt;</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>LoRaWAN Settings</source>
        <translation>LoRaWAN 设置</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Status &gt;</source>
        <translation>状态 &gt;</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>网络状态：</translation>
    </message>
    <message>
        <source>Signal Strength:</source>
        <translation>信号强度：</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Local Time:</source>
        <translation>本地时间：</translation>
    </message>
    <message>
        <source>Partnumber:</source>
        <translation>料号：</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>输出：</translation>
    </message>
    <message>
        <source>Analog1:</source>
        <translation>模拟量1：</translation>
    </message>
    <message>
        <source>Analog2:</source>
        <translation>模拟量2：</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>输入：</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>PN:</source>
        <translation>PN：</translation>
    </message>
    <message>
        <source>IMEI:</source>
        <translation>IMEI：</translation>
    </message>
    <message>
        <source>IMSI:</source>
        <translation>IMSI：</translation>
    </message>
    <message>
        <source>ICCID:</source>
        <translation>ICCID：</translation>
    </message>
    <message>
        <source>Device EUI:</source>
        <translation>设备 EUI：</translation>
    </message>
    <message>
        <source>Device Status:</source>
        <translation>设备状态：</translation>
    </message>
    <message>
        <source>Join Status:</source>
        <translation>入网状态：</translation>
    </message>
    <message>
        <source>RSSI/SNR:</source>
        <translation>RSSI/SNR：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>温度：</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <translation>湿度：</translation>
    </message>
    <message>
        <source>Activity Level (PIR):</source>
        <translation>活动量 (PIR)：</translation>
    </message>
    <message>
        <source>Soil Moisture:</source>
        <translation>土壤湿度：</translation>
    </message>
    <message>
        <source>Illumination:</source>
        <translation>光照度：</translation>
    </message>
    <message>
        <source>CO2:</source>
        <translation>CO2：</translation>
    </message>
    <message>
        <source>Conductivity:</source>
        <translation>电导率：</translation>
    </message>
    <message>
        <source>TVOC:</source>
        <translation>TVOC：</translation>
    </message>
    <message>
        <source>Barometric Pressure:</source>
        <translation>大气压力：</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>压力：</translation>
    </message>
    <message>
        <source>Liquid Level:</source>
        <translation>液位：</translation>
    </message>
    <message>
        <source>Distance / Level:</source>
        <translation>距离 / 液位：</translation>
    </message>
    <message>
        <source>PAR:</source>
        <translation>PAR：</translation>
    </message>
    <message>
        <source>Valve1 Status:</source>
        <translation>阀门1状态：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Counter1:</source>
        <translation>计数器1：</translation>
    </message>
    <message>
        <source>Valve2 Status:</source>
        <translation>阀门2状态：</translation>
    </message>
    <message>
        <source>Counter2:</source>
        <translation>计数器2：</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>电池电量：</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>电压：</translation>
    </message>
    <message>
        <source>Channel Mask:</source>
        <translation>信道掩码：</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>计数值</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>信道：</translation>
    </message>
    <message>
        <source>Datarate:</source>
        <translation>数据速率：</translation>
    </message>
    <message>
        <source>Rx2DR:</source>
        <translation>Rx2DR：</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Uplink Frame-counter:</source>
        <translation>上行帧计数：</translation>
    </message>
    <message>
        <source>Downlink Frame-counter:</source>
        <translation>下行帧计数：</translation>
    </message>
    <message>
        <source>Device Time:</source>
        <translation>设备时间：</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Certificates(X.509)</source>
        <translation>证书(X.509)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Beijing Server</source>
        <translation>北京服务器</translation>
    </message>
    <message>
        <source>Frankfurt Server</source>
        <translation>法兰克福服务器</translation>
    </message>
    <message>
        <source>Singapore Server</source>
        <translation>新加坡服务器</translation>
    </message>
    <message>
        <source>Digital Input</source>
        <translation>数字输入</translation>
    </message>
    <message>
        <source>Pulse Counte</source>
        <translation>脉冲计数</translation>
    </message>
    <message>
        <source>Digital Input1</source>
        <translation>数字输入1</translation>
    </message>
    <message>
        <source>Counter1</source>
        <translation>计数器1</translation>
    </message>
    <message>
        <source>Digital Input2</source>
        <translation>数字输入2</translation>
    </message>
    <message>
        <source>Counter2</source>
        <translation>计数器2</translation>
    </message>
    <message>
        <source>Digital Output1</source>
        <translation>数字输出1</translation>
    </message>
    <message>
        <source>Digital Output2</source>
        <translation>数字输出2</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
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
        <source>8 bits</source>
        <translation>8 位</translation>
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
        <source>1 bits</source>
        <translation>1 位</translation>
    </message>
    <message>
        <source>2 bits</source>
        <translation>2 位</translation>
    </message>
    <message>
        <source>TCP Server</source>
        <translation>TCP 服务器</translation>
    </message>
    <message>
        <source>UDP Server</source>
        <translation>UDP 服务器</translation>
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
        <source>Time(0 time zone)</source>
        <translation>时间(0时区)</translation>
    </message>
    <message>
        <source>The signal is weak</source>
        <translation>信号弱</translation>
    </message>
    <message>
        <source>Digital Input1 or Digital Input2</source>
        <translation>数字输入1或数字输入2</translation>
    </message>
    <message>
        <source>Digital Input1 and Digital Input2</source>
        <translation>数字输入1和数字输入2</translation>
    </message>
    <message>
        <source>Received an message</source>
        <translation>收到短信</translation>
    </message>
    <message>
        <source>The device restarts </source>
        <translation>设备重启 </translation>
    </message>
    <message>
        <source>Analog1</source>
        <translation>模拟量1</translation>
    </message>
    <message>
        <source>Analog2</source>
        <translation>模拟量2</translation>
    </message>
    <message>
        <source>Send a status message</source>
        <translation>发送状态短信</translation>
    </message>
    <message>
        <source>Send a custom message</source>
        <translation>发送自定义短信</translation>
    </message>
    <message>
        <source>Send an alarm</source>
        <translation>发送告警</translation>
    </message>
    <message>
        <source>Output1</source>
        <translation>输出1</translation>
    </message>
    <message>
        <source>Output2</source>
        <translation>输出2</translation>
    </message>
    <message>
        <source>Restart the device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>will be activate</source>
        <translation>将被激活</translation>
    </message>
    <message>
        <source>will be de-activate</source>
        <translation>将被取消激活</translation>
    </message>
    <message>
        <source>will change state</source>
        <translation>将改变状态</translation>
    </message>
    <message>
        <source>will follow the input to change</source>
        <translation>将跟随输入变化</translation>
    </message>
    <message>
        <source>will be activate </source>
        <translation>将被激活 </translation>
    </message>
    <message>
        <source>will be de-activate </source>
        <translation>将被取消激活 </translation>
    </message>
    <message>
        <source>goes active (rising edge-triggered)</source>
        <translation>变为有效（上升沿触发）</translation>
    </message>
    <message>
        <source>goes inactive (falling edge-triggered)</source>
        <translation>变为无效（下降沿触发）</translation>
    </message>
    <message>
        <source>changes state(trigger on rising or falling edge)</source>
        <translation>状态改变（上升沿或下降沿触发）</translation>
    </message>
    <message>
        <source>is active (high level triggered)</source>
        <translation>处于有效（高电平触发）</translation>
    </message>
    <message>
        <source>is inactive (low level triggered)</source>
        <translation>处于无效（低电平触发）</translation>
    </message>
    <message>
        <source>above</source>
        <translation>高于</translation>
    </message>
    <message>
        <source>below</source>
        <translation>低于</translation>
    </message>
    <message>
        <source>within</source>
        <translation>介于</translation>
    </message>
    <message>
        <source>false</source>
        <translation>假</translation>
    </message>
    <message>
        <source>true</source>
        <translation>真</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>周末</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Closing the rendivo will disconnect you from device.Are you sure you want to disconnect ?</source>
        <translation>关闭 Rendivo 将断开与设备的连接。确定要断开连接吗？</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>CA File</source>
        <translation>CA 文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Client Certificate </source>
        <translation>客户端证书 </translation>
    </message>
    <message>
        <source>Client Key </source>
        <translation>客户端密钥 </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Analog Input 1</source>
        <translation>模拟量输入 1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Osh = High limit of the scale for the scaled output value&lt;/p&gt;&lt;p&gt;Osl = Low limit of the scale for the scaled output value&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Osh = 缩放输出值量程的上限&lt;/p&gt;&lt;p&gt;Osl = 缩放输出值量程的下限&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>This is a KQ for ... </source>
        <translation>这是一台用于……的 KQ </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;To make the changes of application mode take effect, the module will automatically restart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;为使应用模式的更改生效，模块将自动重启。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Authenticate Mode</source>
        <translation>认证模式</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Keep Alive Interval</source>
        <translation>保活间隔</translation>
    </message>
    <message>
        <source>Data Polling Interval</source>
        <translation>数据轮询间隔</translation>
    </message>
    <message>
        <source>TCP Keep Alive Interval</source>
        <translation>TCP 保活间隔</translation>
    </message>
    <message>
        <source>Broker Address</source>
        <translation>代理服务器地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>客户端 ID</translation>
    </message>
    <message>
        <source>Custom Heartbeat Mode</source>
        <translation>自定义心跳模式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can send custom heartbeat packet when this function is enabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用此功能后可发送自定义心跳包。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Custom Content</source>
        <translation>自定义内容</translation>
    </message>
    <message>
        <source>Heartbeat Interval</source>
        <translation>心跳间隔</translation>
    </message>
    <message>
        <source>Response Content </source>
        <translation>应答内容 </translation>
    </message>
    <message>
        <source>Require Response</source>
        <translation>要求应答</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If this function is enabled, the server will reply with a packet with specific content when it receives a custom heartbeat packet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用此功能后，服务器收到自定义心跳包时将回复一个带有特定内容的数据包。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Product Key</source>
        <translation>产品密钥</translation>
    </message>
    <message>
        <source>Device Secret</source>
        <translation>设备密钥</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If you want to enter a domain name, the Rendivo version needs to be above 4.26 and the device software version is above 2.9.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;如需输入域名，Rendivo 版本需高于 4.26，且设备软件版本需高于 2.9。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Network Type</source>
        <translation>网络类型</translation>
    </message>
    <message>
        <source>SMS Center Number</source>
        <translation>短信中心号码</translation>
    </message>
    <message>
        <source>SMS Encoding Method</source>
        <translation>短信编码方式</translation>
    </message>
    <message>
        <source>PIN Code              </source>
        <translation>PIN 码              </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Network Type:&lt;/p&gt;&lt;p&gt;Choose the types of cellular network for Internet access priority.&lt;/p&gt;&lt;p&gt;SMS Center Number:&lt;/p&gt;&lt;p&gt;An SMS center is responsible for forwarding the SMS message towards the destination, different regions may have different numbers.&lt;/p&gt;&lt;p&gt;PIN Code:&lt;/p&gt;&lt;p&gt;Please enter a PIN code for locking your SIM card, the length is 4 - 8.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;网络类型：&lt;/p&gt;&lt;p&gt;选择接入互联网时优先使用的蜂窝网络类型。&lt;/p&gt;&lt;p&gt;短信中心号码：&lt;/p&gt;&lt;p&gt;短信中心负责将短信转发至目的地，不同地区的号码可能不同。&lt;/p&gt;&lt;p&gt;PIN 码：&lt;/p&gt;&lt;p&gt;请输入用于锁定 SIM 卡的 PIN 码，长度为 4 - 8 位。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Analog Input 2</source>
        <translation>模拟量输入 2</translation>
    </message>
    <message>
        <source>User Credentials</source>
        <translation>用户凭据</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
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
        <source>Input Setting</source>
        <translation>输入设置</translation>
    </message>
    <message>
        <source>keep last value when power off</source>
        <translation>断电时保持最后的值</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>接口类型</translation>
    </message>
    <message>
        <source>GPIO Settings</source>
        <translation>GPIO 设置</translation>
    </message>
    <message>
        <source>Counter2 values</source>
        <translation>计数器2 值</translation>
    </message>
    <message>
        <source>Connection String</source>
        <translation>连接字符串</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Format:&lt;/p&gt;&lt;p&gt;HostName=xxx.azure-devices.net;DeviceId=Device SN;x509=true xxx is the name of your resource group.&lt;/p&gt;&lt;p&gt;eg.&lt;/p&gt;&lt;p&gt;HostName=demogroup.azure-devices.net;DeviceId=862104050607;x509=true&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;格式：&lt;/p&gt;&lt;p&gt;HostName=xxx.azure-devices.net;DeviceId=设备序列号;x509=true xxx 为您的资源组名称。&lt;/p&gt;&lt;p&gt;例如：&lt;/p&gt;&lt;p&gt;HostName=demogroup.azure-devices.net;DeviceId=862104050607;x509=true&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Client Key File</source>
        <translation>客户端密钥文件</translation>
    </message>
    <message>
        <source>Client Certificate File</source>
        <translation>客户端证书文件</translation>
    </message>
    <message>
        <source>Change Password       </source>
        <translation>修改密码       </translation>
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
        <source>Pin Code</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>Stop Bit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bit</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Modbus RS485 bridge LoRaWAN</source>
        <translation>Modbus RS485 桥接 LoRaWAN</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enable this mode to collect data from slave devices and then send it to Network Server via LoRaWAN. This mode  also has the capability to change the behaviour of the ModBus device by writing into its registres.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用此模式可从从设备采集数据，并通过 LoRaWAN 发送至网络服务器。此模式还可通过写入 ModBus 设备的寄存器来改变其行为。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eenter the LoRaWAN frame port for transparent transmission between device and Network Server.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请输入设备与网络服务器之间透明传输所用的 LoRaWAN 帧端口。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Packet Length</source>
        <translation>数据包长度</translation>
    </message>
    <message>
        <source>Register String</source>
        <translation>注册字符串</translation>
    </message>
    <message>
        <source>Reconnection Interval</source>
        <translation>重连间隔</translation>
    </message>
    <message>
        <source>Listening Port</source>
        <translation>监听端口</translation>
    </message>
    <message>
        <source>Keep Alive Retry Times</source>
        <translation>保活重试次数</translation>
    </message>
    <message>
        <source>Serial Frame Interval</source>
        <translation>串口帧间隔</translation>
    </message>
    <message>
        <source>Destination IP Address</source>
        <translation>目标 IP 地址</translation>
    </message>
    <message>
        <source>Application &gt;</source>
        <translation>应用 &gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please enter the USSD prefix when using the USSD service. E.g. #469*.&lt;/p&gt;&lt;p&gt;Message will be failed to send without the prefix.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用 USSD 服务时请输入 USSD 前缀，例如 #469*。&lt;/p&gt;&lt;p&gt;没有前缀，消息将发送失败。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>USSD Prefix</source>
        <translation>USSD 前缀</translation>
    </message>
    <message>
        <source>ACK Request</source>
        <translation>ACK 请求</translation>
    </message>
    <message>
        <source>ACK Timeout</source>
        <translation>ACK 超时</translation>
    </message>
    <message>
        <source>Max. Retries</source>
        <translation>最大重试次数</translation>
    </message>
    <message>
        <source>Device Control Settings </source>
        <translation>设备控制设置 </translation>
    </message>
    <message>
        <source>Receive SMS Command as Well</source>
        <translation>同时接收短信命令</translation>
    </message>
    <message>
        <source>Control Center Number2</source>
        <translation>控制中心号码2</translation>
    </message>
    <message>
        <source>Control Center Number1</source>
        <translation>控制中心号码1</translation>
    </message>
    <message>
        <source>Successful Setup Confirmation</source>
        <translation>设置成功确认</translation>
    </message>
    <message>
        <source>Setup Failure Confirmation</source>
        <translation>设置失败确认</translation>
    </message>
    <message>
        <source>Device Report Settings</source>
        <translation>设备上报设置</translation>
    </message>
    <message>
        <source>Report by SMS as well</source>
        <translation>同时通过短信上报</translation>
    </message>
    <message>
        <source>Any Changes Report</source>
        <translation>任何变化均上报</translation>
    </message>
    <message>
        <source>Regular Report Interval</source>
        <translation>定期上报间隔</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>号码 2</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>号码 1</translation>
    </message>
    <message>
        <source>Number 4</source>
        <translation>号码 4</translation>
    </message>
    <message>
        <source>Number 6</source>
        <translation>号码 6</translation>
    </message>
    <message>
        <source>Number 5</source>
        <translation>号码 5</translation>
    </message>
    <message>
        <source>Number 3</source>
        <translation>号码 3</translation>
    </message>
    <message>
        <source>SMS Messaging Format</source>
        <translation>短信消息格式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Normal: &lt;/p&gt;&lt;p&gt;The content of SMS reports is in general format. Such as De-Active/Active.&lt;/p&gt;&lt;p&gt;KQP: &lt;/p&gt;&lt;p&gt;The content of SMS reports is in binary format. Such as 7e0611000000000000000000000000007e&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Normal: &lt;/p&gt;&lt;p&gt;短信上报内容为通用格式，例如 De-Active/Active。&lt;/p&gt;&lt;p&gt;KQP: &lt;/p&gt;&lt;p&gt;短信上报内容为二进制格式，例如 7e0611000000000000000000000000007e&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Application Mode</source>
        <translation>应用模式</translation>
    </message>
    <message>
        <source>Reporting Interval</source>
        <translation>上报间隔</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>APN User</source>
        <translation>APN 用户名</translation>
    </message>
    <message>
        <source>APN Password</source>
        <translation>APN 密码</translation>
    </message>
    <message>
        <source>Cellular Settings</source>
        <translation>蜂窝网络设置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enable this mode to optimize the Data Rate,Airtime and Energy Consumption of uplink data, it&apos;s recommended to enable in stable RF conditions.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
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
    <message>
        <source>Channel &gt;</source>
        <translation>通道 &gt;</translation>
    </message>
    <message>
        <source>Max Resp Time</source>
        <translation>最大响应时间</translation>
    </message>
    <message>
        <source>Max Retry Times</source>
        <translation>最大重试次数</translation>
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
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>有符号</translation>
    </message>
    <message>
        <source>Decimal
Place</source>
        <translation>小数
位数</translation>
    </message>
    <message>
        <source>Channel ID</source>
        <translation>通道 ID</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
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
        <source>Up to %1 channels</source>
        <translation>最多 %1 个通道</translation>
    </message>
    <message>
        <source>Execution Interval</source>
        <translation>执行间隔</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Read command From Device</source>
        <translation>从设备读取指令</translation>
    </message>
    <message>
        <source>Open a command File</source>
        <translation>打开指令文件</translation>
    </message>
    <message>
        <source>Save the command to Device</source>
        <translation>保存指令到设备</translation>
    </message>
    <message>
        <source>Save the command as File</source>
        <translation>将指令另存为文件</translation>
    </message>
    <message>
        <source>Setting &gt; Setting-Edit</source>
        <translation>设置 &gt; 设置编辑</translation>
    </message>
    <message>
        <source>Configuration for command NO.</source>
        <translation>指令配置 NO.</translation>
    </message>
    <message>
        <source>Configuration for command NO.%1</source>
        <translation>指令配置 NO.%1</translation>
    </message>
    <message>
        <source>Time(local time)</source>
        <translation>时间(本地时间)</translation>
    </message>
    <message>
        <source>If</source>
        <translation>若</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>则</translation>
    </message>
    <message>
        <source>Click to delete action setup</source>
        <translation>点击删除动作设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click to add action setup&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;点击添加动作设置&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click to delete action setup&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;点击删除动作设置&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Only letter, number, comma, period, separator,blank and  exclamation mark are allowed, and the maximum character length is 60.</source>
        <translation>只允许输入字母、数字、逗号、句号、分隔符、空格和感叹号，最大字符长度为 60。</translation>
    </message>
    <message>
        <source>Only letter, number, comma, period, separator and  exclamation mark are allowed, and the maximum character length is 60.</source>
        <translation>只允许输入字母、数字、逗号、句号、分隔符和感叹号，最大字符长度为 60。</translation>
    </message>
    <message>
        <source>content is</source>
        <translation>内容为</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>延迟时间</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Low level</source>
        <translation>低电平</translation>
    </message>
    <message>
        <source>High level</source>
        <translation>高电平</translation>
    </message>
    <message>
        <source>is continued  for     </source>
        <translation>持续     </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;It will not be allowed to trigger again until the locktime has elapsed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;在锁定时间结束之前，不允许再次触发。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>It will not be allowed to trigger again until the locktime has elapsed.</source>
        <translation>在锁定时间结束之前，不允许再次触发。</translation>
    </message>
    <message>
        <source>Set lockout time</source>
        <translation>设置锁定时间</translation>
    </message>
    <message>
        <source>containing</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Maintenance &gt;</source>
        <translation>维护 &gt;</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>FOTA:</source>
        <translation>在线升级：</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升级</translation>
    </message>
    <message>
        <source>New Version Available: %1</source>
        <translation>有新版本可用：%1</translation>
    </message>
    <message>
        <source>Your device is up to date.</source>
        <translation>您的设备已是最新版本。</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>域名：</translation>
    </message>
    <message>
        <source>Update Locally</source>
        <translation>本地升级</translation>
    </message>
    <message>
        <source>Please choose image</source>
        <translation>请选择固件镜像</translation>
    </message>
    <message>
        <source>Upgrade Bootloader</source>
        <translation>升级引导程序</translation>
    </message>
    <message>
        <source>Please choose bootloader</source>
        <translation>请选择引导程序文件</translation>
    </message>
    <message>
        <source>Restore Factory Defaults</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Backup and Reset</source>
        <translation>备份与重置</translation>
    </message>
    <message>
        <source>Config Backup</source>
        <translation>配置备份</translation>
    </message>
    <message>
        <source>Config File</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>This serial port failed to open!</source>
        <translation>此串口打开失败！</translation>
    </message>
    <message>
        <source> Serial port is connected.</source>
        <translation> 串口已连接。</translation>
    </message>
    <message>
        <source>Please Approach an Corvanet Sensor With NFC Tag</source>
        <translation>请靠近带有 NFC 标签的 Corvanet 传感器</translation>
    </message>
    <message>
        <source>The password is wrong. Please enter it again.</source>
        <translation>密码错误，请重新输入。</translation>
    </message>
    <message>
        <source>Device failed to connected.Please ensure that the device is on.</source>
        <translation>设备连接失败。请确认设备已开机。</translation>
    </message>
    <message>
        <source>Unable to activate NFC card reader</source>
        <translation>无法激活 NFC 读卡器</translation>
    </message>
    <message>
        <source>Please put the NFC antenna close to the NFC reader.</source>
        <translation>请将 NFC 天线靠近 NFC 读卡器。</translation>
    </message>
    <message>
        <source> NFC is connected.</source>
        <translation> NFC 已连接。</translation>
    </message>
    <message>
        <source> Failed to acquire device information, please try again.</source>
        <translation> 获取设备信息失败，请重试。</translation>
    </message>
    <message>
        <source>Failed to acquire device information, please try again.</source>
        <translation>获取设备信息失败，请重试。</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>SerialPort Information</source>
        <translation>串口信息</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>ID %1 fail to set command.</source>
        <translation>ID %1 设置命令失败。</translation>
    </message>
    <message>
        <source>Read command failed.</source>
        <translation>读取命令失败。</translation>
    </message>
    <message>
        <source>Device failed to connected.</source>
        <translation>设备连接失败。</translation>
    </message>
    <message>
        <source>The device is disconnected from the computer. Please reconnect.</source>
        <translation>设备已与电脑断开连接，请重新连接。</translation>
    </message>
    <message>
        <source>Set %1 failed.</source>
        <translation>设置%1失败。</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Read %1 failed.</source>
        <translation>读取%1失败。</translation>
    </message>
    <message>
        <source>Set Application failed.</source>
        <translation>设置应用失败。</translation>
    </message>
    <message>
        <source>Failed to read.</source>
        <translation>读取失败。</translation>
    </message>
    <message>
        <source>%1 failed.</source>
        <translation>%1失败。</translation>
    </message>
    <message>
        <source>Failed to write.</source>
        <translation>写入失败。</translation>
    </message>
    <message>
        <source>Time sync failed. Please put the NFC antenna close to the NFC reader.</source>
        <translation>时间同步失败。请将 NFC 天线靠近 NFC 读卡器。</translation>
    </message>
    <message>
        <source>Digit Input2</source>
        <translation>数字输入2</translation>
    </message>
    <message>
        <source>Digit Input1 or Digit Input2</source>
        <translation>数字输入1或数字输入2</translation>
    </message>
    <message>
        <source>Digit Input1 and Digit Input2</source>
        <translation>数字输入1且数字输入2</translation>
    </message>
    <message>
        <source>2G</source>
        <translation>2G</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>4G First</source>
        <translation>4G优先</translation>
    </message>
    <message>
        <source>4G Only</source>
        <translation>仅4G</translation>
    </message>
    <message>
        <source>3G First</source>
        <translation>3G优先</translation>
    </message>
    <message>
        <source>3G Only</source>
        <translation>仅3G</translation>
    </message>
    <message>
        <source>2G First</source>
        <translation>2G优先</translation>
    </message>
    <message>
        <source>2G Only</source>
        <translation>仅2G</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Not registered on network</source>
        <translation>未注册网络</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>已注册</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>已激活</translation>
    </message>
    <message>
        <source>De-Activate</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Current raw value:</source>
        <translation>当前原始值：</translation>
    </message>
    <message>
        <source>Final value:</source>
        <translation>最终值：</translation>
    </message>
    <message>
        <source>Set the temperature unit displayed on the status page. </source>
        <translation>设置状态页显示的温度单位。</translation>
    </message>
    <message>
        <source>Set the temperature unit displayed on the screen and status page. </source>
        <translation>设置屏幕和状态页显示的温度单位。</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>1. The temperature reported by the device is mainly the value of °C. </source>
        <translation>1. 设备上报的温度以°C数值为准。</translation>
    </message>
    <message>
        <source>2. After changing the temperature unit, it is necessary to modify the value of relevant threshold setting.</source>
        <translation>2. 修改温度单位后，需相应修改相关阈值设置的数值。</translation>
    </message>
    <message>
        <source>If water leakage occurs, the alarm reporting interval and the alarm reporting times can be set as follows.</source>
        <translation>发生漏水时，可按如下设置告警上报间隔和告警上报次数。</translation>
    </message>
    <message>
        <source>If someone invades, the alarm reporting interval and the alarm reporting times can be set as follows.</source>
        <translation>有人入侵时，可按如下设置告警上报间隔和告警上报次数。</translation>
    </message>
    <message>
        <source>Mode1(display time,Temp and RH)</source>
        <translation>模式1（显示时间、温度和湿度）</translation>
    </message>
    <message>
        <source>Mode2(display Temp,RH,Lum)</source>
        <translation>模式2（显示温度、湿度、光照）</translation>
    </message>
    <message>
        <source>Mode3(display time,Temp,RH,Lum)</source>
        <translation>模式3（显示时间、温度、湿度、光照）</translation>
    </message>
    <message>
        <source>Mode1(display time,Temp,RH)</source>
        <translation>模式1（显示时间、温度、湿度）</translation>
    </message>
    <message>
        <source>Mode2(display CO2,Temp,RH,TVOC,Lum)</source>
        <translation>模式2（显示CO2、温度、湿度、TVOC、光照）</translation>
    </message>
    <message>
        <source>Mode3(display time,CO2,Temp,RH,TVOC,Lum)</source>
        <translation>模式3（显示时间、CO2、温度、湿度、TVOC、光照）</translation>
    </message>
    <message>
        <source>Interface 1 (Pin2)
   3V3 Output</source>
        <translation>接口 1 (Pin2)
   3V3 输出</translation>
    </message>
    <message>
        <source>Interface 2 (Pin2)
   3V3 Output</source>
        <translation>接口 2 (Pin2)
   3V3 输出</translation>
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
        <source>Serial</source>
        <translation>串口</translation>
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
        <source>Interface 1 (Pin1)
5/9/12V Output</source>
        <translation>接口 1 (Pin1)
5/9/12V 输出</translation>
    </message>
    <message>
        <source>    Channel Settings</source>
        <translation>    通道设置</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It is related to the access device, for example, if the access device is powered by itself, no input is required.  &lt;/p&gt;&lt;p&gt;If the access device is at low level, it needs to be pulled high, and if the access device is at high level, it needs to be pulled low.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;与接入设备有关，例如接入设备自身供电时，无需输入。&lt;/p&gt;&lt;p&gt;接入设备为低电平时需要上拉，接入设备为高电平时需要下拉。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>模拟量输入</translation>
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
        <source>Collect</source>
        <translation>采集</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don&apos;t display this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>PasswordVerify</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>  Verify Password</source>
        <translation>  验证密码</translation>
    </message>
    <message>
        <source>     Password:</source>
        <translation>     密码：</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please put the NFC antenna close to the NFC reader.</source>
        <translation>请将 NFC 天线靠近 NFC 读卡器。</translation>
    </message>
</context>
<context>
    <name>SerialPortSetting</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>   Rendivo Settings</source>
        <translation>   Rendivo 设置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Serial port            </source>
        <translation>串口            </translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>登录密码</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity bits</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
</context>
<context>
    <name>UpgradeWnd</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Upgrading, please do not power off the device, after the upgrading has completed, the device will automactically restart.</source>
        <translation>正在升级，请勿断开设备电源，升级完成后设备将自动重启。</translation>
    </message>
</context>
<context>
    <name>WaitingWnd</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
</context>
<context>
    <name>choseProduct</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DeviceSettingModel</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>告警设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If water leakage occurs, the alarm reporting interval and the alarm reporting times can be set as follows.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;发生漏水时，可按以下设置告警上报间隔和告警上报次数。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>questionMark</source>
        <translatorcomment>Matched by the style sheet: must stay questionMark.</translatorcomment>
        <translation>questionMark</translation>
    </message>
    <message>
        <source>Alarm reporting interval</source>
        <translation>告警上报间隔</translation>
    </message>
    <message>
        <source>Alarm reporting times</source>
        <translation>告警上报次数</translation>
    </message>
    <message>
        <source>Leakage Alarm</source>
        <translation>漏水告警</translation>
    </message>
    <message>
        <source>Invasion Alarm</source>
        <translation>入侵告警</translation>
    </message>
    <message>
        <source>Screen Smart Mode</source>
        <translation>屏幕智能模式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Screen display stops updating data for power saving.&lt;/p&gt;&lt;p&gt;When Activity Level (PIR) = 0 and lasts for 20 minutes,screen will go to sleep mode until detected Activity Level (PIR) &amp;gt; 0.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;为节省电量，屏幕停止刷新数据。&lt;/p&gt;&lt;p&gt;当活动量（PIR）= 0 并持续 20 分钟后，屏幕进入休眠模式，直到检测到活动量（PIR）&amp;gt; 0。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the temperature unit displayed on the screen and status page. &lt;/p&gt;&lt;p&gt;Note: &lt;/p&gt;&lt;p&gt;1. The temperature reported by the device is mainly the value of °C. &lt;/p&gt;&lt;p&gt;2. After changing the temperature unit, it is necessary to modify the value of relevant threshold setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设置屏幕和状态页上显示的温度单位。&lt;/p&gt;&lt;p&gt;注意：&lt;/p&gt;&lt;p&gt;1. 设备上报的温度主要为 °C 值。&lt;/p&gt;&lt;p&gt;2. 修改温度单位后，需要相应修改相关阈值设置的数值。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Change Password         </source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Reporting Interval</source>
        <translation>上报间隔</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the setting is less than 30min, the reporting interval is too short. It may exceed the number of years, and additional fees will be required.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;如果设置小于 30 分钟，上报间隔过短，可能超出使用年限，并需要支付额外费用。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Screen Display Mode</source>
        <translation>屏幕显示模式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can also switch the display mode by pressing the On/Off button in 1 second.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;也可以在 1 秒内按下开/关按钮切换显示模式。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Register Time</source>
        <translation>注册时间</translation>
    </message>
    <message>
        <source>Temperature Intelligent 
Report</source>
        <translation>温度智能上报</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When&#xa0;the&#xa0;temperature&#xa0;has&#xa0;increased&#xa0;or&#xa0;decreased&#xa0;by&#xa0;more&#xa0;than&#xa0;2℃&#xa0;(35.6℉),&lt;br/&gt;the&#xa0;device&#xa0;will&#xa0;automatically&#xa0;report&#xa0;the&#xa0;latest&#xa0;&#xa0;temperature.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;当温度升高或降低超过&#xa0;2℃&#xa0;(35.6℉)&#xa0;时，&lt;br/&gt;设备将自动上报最新温度。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>Pressure Unit</source>
        <translation>压力单位</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>MPa</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Application Mode</source>
        <translation>应用模式</translation>
    </message>
    <message>
        <source>CTWing</source>
        <translation>CTWing</translation>
    </message>
    <message>
        <source>Solenoid Valve Wiring
Switch</source>
        <translation>电磁阀接线开关</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Solenoid valve wiring can be automatically turned on, disconnect can be automatically shut down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;电磁阀接线后可自动开启，断开后可自动关闭&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Device Return to Power
Supply State</source>
        <translation>设备恢复供电后的状态</translation>
    </message>
    <message>
        <source>Return to previous working state</source>
        <translation>恢复之前的工作状态</translation>
    </message>
    <message>
        <source>Device On,Valve Off</source>
        <translation>设备开，阀门关</translation>
    </message>
    <message>
        <source>Device On,Valve On</source>
        <translation>设备开，阀门开</translation>
    </message>
    <message>
        <source>New Password              </source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Class Type</source>
        <translation>Class 类型</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The valve switch can be controlled at any time in the ClassC mode; the control in the ClassA mode requires a certain response time, and the response time can be set.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ClassC 模式下可随时控制阀门开关；ClassA 模式下的控制需要一定的响应时间，响应时间可以设置。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Class A</source>
        <translation>Class A</translation>
    </message>
    <message>
        <source>Class C</source>
        <translation>Class C</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This setting only takes effect in ClassA mode.Note that the shorter the response time, the more power it consumes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此设置仅在 ClassA 模式下生效。注意：响应时间越短，耗电越多。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow Calibration</source>
        <translation>允许校准</translation>
    </message>
    <message>
        <source>Final value:28.08C(82.4°F)</source>
        <translation>最终值：28.08°C（82.4°F）</translation>
    </message>
    <message>
        <source>Temperature Calibration</source>
        <translation>温度校准</translation>
    </message>
    <message>
        <source>Current value:28.08°C</source>
        <translation>当前值：28.08°C</translation>
    </message>
    <message>
        <source>Humidity Calibration</source>
        <translation>湿度校准</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Final value:28.8%</source>
        <translation>最终值：28.8%</translation>
    </message>
    <message>
        <source>Current value:28.08%</source>
        <translation>当前值：28.08%</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Data Reporting</source>
        <translation>数据上报</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Valve1 &amp;Water Meter1</source>
        <translation>阀门1和水表1</translation>
    </message>
    <message>
        <source>Valve2 &amp;Water Meter2</source>
        <translation>阀门2和水表2</translation>
    </message>
    <message>
        <source>Soil Moisture</source>
        <translation>土壤湿度</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>低于</translation>
    </message>
    <message>
        <source>Over</source>
        <translation>高于</translation>
    </message>
    <message>
        <source>Lock Time</source>
        <translation>锁定时间</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Example:&lt;/p&gt;&lt;p&gt;Set the &amp;quot;Lockout Time&amp;quot; for 10s, &amp;quot;Duration&amp;quot; for 5s. &lt;/p&gt;&lt;p&gt;The device will report the detected value immediately when the value reachs the threshold and last for 5s.&lt;/p&gt;&lt;p&gt;After that, the device will check the deteced value every 10 seconds, and report the value again if it reaches the threshold and last for 5s.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;示例：&lt;/p&gt;&lt;p&gt;将&amp;quot;锁定时间&amp;quot;设为 10 秒，&amp;quot;持续时间&amp;quot;设为 5 秒。&lt;/p&gt;&lt;p&gt;当检测值达到阈值并持续 5 秒时，设备会立即上报该检测值。&lt;/p&gt;&lt;p&gt;此后，设备每 10 秒检查一次检测值，如果再次达到阈值并持续 5 秒，则再次上报。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the duration is 0, it means that the threshold is reported immediately..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;持续时间为 0 时，表示达到阈值后立即上报。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Data Collecting Interval </source>
        <translation>数据采集间隔</translation>
    </message>
    <message>
        <source>H2S</source>
        <translation>H2S</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Liquid Level</source>
        <translation>液位</translation>
    </message>
    <message>
        <source>PAR</source>
        <translation>PAR</translation>
    </message>
    <message>
        <source>Threshold Settings</source>
        <translation>阈值设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When the value meets the threshold,the device will report the value immediately.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;当数值满足阈值条件时，设备将立即上报该数值。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Illumination</source>
        <translation>光照度</translation>
    </message>
    <message>
        <source>Distance / Level</source>
        <translation>距离 / 液位</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Below   </source>
        <translation>低于</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation>电导率</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation>TVOC</translation>
    </message>
    <message>
        <source>Distance / Level Calibration</source>
        <translation>距离 / 液位校准</translation>
    </message>
    <message>
        <source>Measure Outliers Calibration</source>
        <translation>测量异常值校准</translation>
    </message>
    <message>
        <source>Maximum Range</source>
        <translation>最大量程</translation>
    </message>
    <message>
        <source>Outlier Range             </source>
        <translation>异常值范围</translation>
    </message>
    <message>
        <source>Outlier Value</source>
        <translation>异常值</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;It&apos;s used to trigger the same algorithm as the Outlier Range, both values are linked.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;用于触发与异常值范围相同的算法，两个数值相互关联。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set the Outlier Range compares to the previous value&#xa0; that will trigger the higher level measurement algorithm, you can set 0.1%-100%, the exact Outlier Value will be the rate*Maximum Range&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设置与上一次数值相比的异常值范围，超出时将触发更高级别的测量算法，可设置 0.1%-100%，实际异常值为该比例 * 最大量程&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set Value              </source>
        <translation>设定值</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Explanation&#xa0;of&#xa0;Abnormal&#xa0;Value&#xa0;Calculation:&#xa0;Setting&#xa0;value=|&#xa0;A&#xa0;-B&#xa0;|&#xa0;/&#xa0;C&#xa0;*&#xa0;100%.（&#xa0;A=current&#xa0;measured&#xa0;value;&#xa0;B=previous&#xa0;measured&#xa0;value;&#xa0;C=maximum&#xa0;range;）If&#xa0;the&#xa0;current&#xa0;measured&#xa0;value&#xa0;exceeds&#xa0;the&#xa0;set&#xa0;value&#xa0;after&#xa0;calculation&#xa0;by&#xa0;the&#xa0;previous&#xa0;formula,&#xa0;it&#xa0;is&#xa0;abnormal.&#xa0;It&#xa0;needs&#xa0;to&#xa0;be&#xa0;remeasured.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;异常值计算说明：设定值&#xa0;=&#xa0;|&#xa0;A&#xa0;-&#xa0;B&#xa0;|&#xa0;/&#xa0;C&#xa0;*&#xa0;100%。（A&#xa0;=&#xa0;当前测量值；B&#xa0;=&#xa0;上一次测量值；C&#xa0;=&#xa0;最大量程）如果当前测量值按上述公式计算后超过设定值，即为异常，需要重新测量。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Raw Value</source>
        <translation>当前原始值</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Calibration Value</source>
        <translation>校准值</translation>
    </message>
    <message>
        <source>Final Value</source>
        <translation>最终值</translation>
    </message>
    <message>
        <source>PAR Calibration</source>
        <translation>PAR 校准</translation>
    </message>
    <message>
        <source>Abnormal Value Prevention</source>
        <translation>异常值防护</translation>
    </message>
    <message>
        <source>Set Value</source>
        <translation>设定值</translation>
    </message>
    <message>
        <source>Liquid Level Calibration</source>
        <translation>液位校准</translation>
    </message>
    <message>
        <source>TVOC Calibration</source>
        <translation>TVOC 校准</translation>
    </message>
    <message>
        <source>Barometric Pressure Calibration</source>
        <translation>大气压校准</translation>
    </message>
    <message>
        <source>Soil Moisture Calibration</source>
        <translation>土壤湿度校准</translation>
    </message>
    <message>
        <source>CO2 Calibration</source>
        <translation>CO2 校准</translation>
    </message>
    <message>
        <source>Manual Calibration</source>
        <translation>手动校准</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The first step is to put the device in an open outdoor environment for 10 minutes, and then press the button to start the calibration. The term is also called background calibration.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;第一步，将设备置于开阔的室外环境中 10 分钟，然后按下按钮开始校准。该操作也称为背景校准。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Factory Calibration Restored</source>
        <translation>恢复出厂校准</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The device will restore the calibration state before leaving the factory.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;设备将恢复到出厂前的校准状态。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Calibration Settings</source>
        <translation>校准设置</translation>
    </message>
    <message>
        <source>Conductivity Calibration</source>
        <translation>电导率校准</translation>
    </message>
    <message>
        <source>Illumination Calibration</source>
        <translation>光照度校准</translation>
    </message>
    <message>
        <source>Data Collection Settings</source>
        <translation>数据采集设置</translation>
    </message>
    <message>
        <source>When disabled, the device will no longer collect the data.</source>
        <translation>关闭后，设备将不再采集该数据。</translation>
    </message>
    <message>
        <source>Activity Level (PIR)</source>
        <translation>活动量（PIR）</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>光照度</translation>
    </message>
    <message>
        <source>Barometric Pressure</source>
        <translation>大气压</translation>
    </message>
    <message>
        <source>Temperature&amp;Humidity</source>
        <translation>温湿度</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cellular Settings</source>
        <translation>蜂窝网络设置</translation>
    </message>
    <message>
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message>
        <source>APN Password</source>
        <translation>APN 密码</translation>
    </message>
    <message>
        <source>APN User</source>
        <translation>APN 用户名</translation>
    </message>
</context>
<context>
    <name>wvpThread</name>
    <message>
        <source>Output%1</source>
        <translation>输出%1</translation>
    </message>
    <message>
        <source>Failed.Unmatched device model or LoRa frequency.</source>
        <translation>失败。设备型号或LoRa频段不匹配。</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>打开%1文件</translation>
    </message>
    <message>
        <source>%1 Update</source>
        <translation>%1 更新</translation>
    </message>
    <message>
        <source>Read Channel</source>
        <translation>读取通道</translation>
    </message>
    <message>
        <source>Set Channel</source>
        <translation>设置通道</translation>
    </message>
    <message>
        <source>Reporting Interval</source>
        <translation>上报间隔</translation>
    </message>
    <message>
        <source>Threshold Settings</source>
        <translation>阈值设置</translation>
    </message>
    <message>
        <source>Alarm Settings</source>
        <translation>报警设置</translation>
    </message>
    <message>
        <source>Auto Report</source>
        <translation>自动上报</translation>
    </message>
    <message>
        <source>Calibration Settings</source>
        <translation>校准设置</translation>
    </message>
    <message>
        <source>Solenoid Valve Wiring</source>
        <translation>电磁阀接线</translation>
    </message>
    <message>
        <source>Data Reporting</source>
        <translation>数据上报</translation>
    </message>
    <message>
        <source>Power Supply Mode</source>
        <translation>供电方式</translation>
    </message>
    <message>
        <source>Class Type</source>
        <translation>Class 类型</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Screen Smart Mode</source>
        <translation>屏幕智能模式</translation>
    </message>
    <message>
        <source>Screen Display Mode</source>
        <translation>屏幕显示模式</translation>
    </message>
    <message>
        <source>Data Collecting Interval</source>
        <translation>数据采集间隔</translation>
    </message>
    <message>
        <source>Abnormal Value Prevention</source>
        <translation>异常值防护</translation>
    </message>
    <message>
        <source>Application Mode</source>
        <translation>应用模式</translation>
    </message>
    <message>
        <source>Keep Alive Interval</source>
        <translation>保活间隔</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Network Type</source>
        <translation>网络类型</translation>
    </message>
    <message>
        <source>Data Polling Interval</source>
        <translation>数据轮询间隔</translation>
    </message>
    <message>
        <source>SMS center number</source>
        <translation>短信中心号码</translation>
    </message>
    <message>
        <source>SMS encoding method</source>
        <translation>短信编码方式</translation>
    </message>
    <message>
        <source>Analog Input1 osl1</source>
        <translation>模拟量输入1 osl1</translation>
    </message>
    <message>
        <source>Analog Input1 osl2</source>
        <translation>模拟量输入1 osl2</translation>
    </message>
    <message>
        <source>Analog Input1 osh1</source>
        <translation>模拟量输入1 osh1</translation>
    </message>
    <message>
        <source>Analog Input1 osh2</source>
        <translation>模拟量输入1 osh2</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>network type</source>
        <translation>网络类型</translation>
    </message>
    <message>
        <source>Lora Information</source>
        <translation>LoRa 信息</translation>
    </message>
    <message>
        <source>Frequency plan</source>
        <translation>频率计划</translation>
    </message>
    <message>
        <source>Read AI</source>
        <translation>读取模拟量输入</translation>
    </message>
</context>
</TS>
