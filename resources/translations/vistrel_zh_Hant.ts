<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_CN">
<context>
    <name>AacFileEncoder</name>
    <message>
        <source>无法生成 M4A 文件：%1</source>
        <translation>無法產生 M4A 檔案：%1</translation>
    </message>
</context>
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>官网：</source>
        <translation>官網：</translation>
    </message>
    <message>
        <source>联系邮箱：</source>
        <translation>聯絡信箱：</translation>
    </message>
    <message>
        <source>第三方组件与开源许可</source>
        <translation>第三方元件與開源授權</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>OCR 在本地完成；选择在线翻译引擎时，仅识别出的文字会发送给对应服务商。截图本身不会离开你的电脑。</source>
        <translation>OCR 在本機完成；選擇線上翻譯引擎時，僅辨識出的文字會傳送給對應服務商。截圖本身不會離開你的電腦。</translation>
    </message>
    <message>
        <source>界面使用 Qt（LGPL-3.0）。各组件随发行版软件包以动态库提供，完整许可文本见 /usr/share/doc/&lt;软件包名&gt;/copyright。</source>
        <translation>介面使用 Qt（LGPL-3.0）。各元件隨發行版套件以動態函式庫提供，完整授權文字見 /usr/share/doc/&lt;套件名稱&gt;/copyright。</translation>
    </message>
    <message>
        <source>WebP 编码使用 libwebp，遵循 BSD-3-Clause 许可：Copyright (c) 2010, Google Inc. All rights reserved. 完整许可文本见 /usr/share/doc/libwebp7/copyright。</source>
        <translation>WebP 編碼使用 libwebp，遵循 BSD-3-Clause 授權：Copyright (c) 2010, Google Inc. All rights reserved. 完整授權文字見 /usr/share/doc/libwebp7/copyright。</translation>
    </message>
    <message>
        <source>MP3 编码使用 LAME（libmp3lame），遵循 LGPL-2.0 许可，作为独立的动态库 libmp3lame.so.0 链接，可单独替换；完整许可文本见 /usr/share/doc/libmp3lame0/copyright，源代码可从 LAME 项目网站 lame.sourceforge.io 获取。</source>
        <translation>MP3 編碼使用 LAME（libmp3lame），遵循 LGPL-2.0 授權，作為獨立的動態函式庫 libmp3lame.so.0 連結，可單獨替換；完整授權文字見 /usr/share/doc/libmp3lame0/copyright，原始碼可從 LAME 專案網站 lame.sourceforge.io 取得。</translation>
    </message>
    <message>
        <source>HEIC 编解码使用 libheif（LGPL-3.0）与 x265（GPL-2.0）；录屏使用 FFmpeg 的 libavcodec、libavformat 等库（LGPL-2.1 或更高版本，含 x264/x265 编码器时为 GPL-2.0 或更高版本）。</source>
        <translation>HEIC 編解碼使用 libheif（LGPL-3.0）與 x265（GPL-2.0）；錄影使用 FFmpeg 的 libavcodec、libavformat 等函式庫（LGPL-2.1 或更新版本，含 x264/x265 編碼器時為 GPL-2.0 或更新版本）。</translation>
    </message>
    <message>
        <source>文字识别使用 Tesseract（Apache-2.0），人脸检测使用 OpenCV（Apache-2.0），离线翻译使用 Apertium（GPL-3.0，作为独立程序运行），Key 通过 QtKeychain（BSD-3-Clause）保存在系统钥匙串。</source>
        <translation>文字辨識使用 Tesseract（Apache-2.0），人臉偵測使用 OpenCV（Apache-2.0），離線翻譯使用 Apertium（GPL-3.0，作為獨立程式執行），Key 透過 QtKeychain（BSD-3-Clause）儲存在系統鑰匙圈。</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>本地截图、标注与 OCR 工具</source>
        <translation>本機截圖、標註與 OCR 工具</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>關於我們</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>无法开始录音，请检查麦克风权限。</source>
        <translation>無法開始錄音，請檢查麥克風權限。</translation>
    </message>
    <message>
        <source>录音没有生成文件。</source>
        <translation>錄音沒有產生檔案。</translation>
    </message>
    <message>
        <source>无法写入录音文件（%1）</source>
        <translation>無法寫入錄音檔案（%1）</translation>
    </message>
</context>
<context>
    <name>CanvasTextEditor</name>
    <message>
        <source>Ctrl+↩ 完成 · Esc 取消</source>
        <translation>Ctrl+↩ 完成 · Esc 取消</translation>
    </message>
</context>
<context>
    <name>CaptureController</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>秒後截圖 · 點按取消</translation>
    </message>
    <message>
        <source>截图失败</source>
        <translation>截圖失敗</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>已拷貝到剪貼簿</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>儲存截圖</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>拷貝失敗</translation>
    </message>
    <message>
        <source>请先关闭这个窗口，再截图</source>
        <translation>請先關閉這個視窗，再截圖</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>截图失败：%1</source>
        <translation>截圖失敗：%1</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>找不到對應的顯示器。</translation>
    </message>
    <message>
        <source>没有找到可截取的窗口。</source>
        <translation>沒有找到可擷取的視窗。</translation>
    </message>
    <message>
        <source>截图超时，请检查屏幕录制权限后重试。</source>
        <translation>截圖超時，請檢查螢幕錄製許可權後重試。</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>目前的工作階段不允許截圖。請在登入畫面改選 X11（Xorg）工作階段，或在桌面的隱私設定中允許 Vistrel 截圖，然後重新啟動 App。</translation>
    </message>
</context>
<context>
    <name>CaptureHistoryStore</name>
    <message>
        <source>找不到存放截图历史的文件夹。</source>
        <translation>找不到存放截圖歷史的資料夾。</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>無法生成圖片資料</translation>
    </message>
    <message>
        <source>截图历史中有无法使用的记录，且无法另存，截图历史暂不更新。</source>
        <translation>截圖歷史中有無法使用的記錄，且無法另存，截圖歷史暫不更新。</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>截图历史中有 %1 条记录无法使用，已另存到 %2；相关文件保留在原处：%3</source>
        <translation>截圖歷史中有 %1 條記錄無法使用，已另存到 %2；相關檔案保留在原處：%3</translation>
    </message>
    <message>
        <source>截图历史不可用：%1</source>
        <translation>截圖歷史不可用：%1</translation>
    </message>
    <message>
        <source>无法打开截图历史的清单：%1</source>
        <translation>無法開啟截圖歷史的清單：%1</translation>
    </message>
    <message>
        <source>无法读取截图历史，也无法另存其清单，截图历史暂不更新。</source>
        <translation>無法讀取截圖歷史，也無法另存其清單，截圖歷史暫不更新。</translation>
    </message>
    <message>
        <source>无法读取截图历史的清单，已从图片文件重新列出 %1 张截图；原清单已保存为 %2。</source>
        <translation>無法讀取截圖歷史的清單，已從圖片檔案重新列出 %1 張截圖；原清單已儲存為 %2。</translation>
    </message>
</context>
<context>
    <name>CaptureToolbarSettingsView</name>
    <message>
        <source>恢复默认</source>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>拖动调整顺序；开关控制显示；点击行尾的分割线可添加或移除分隔。所有按钮都可以隐藏，取消与完成仍可用 Esc / Return 触发。仅影响区域截图和截图后的内联工具条，独立编辑器不受影响。</source>
        <translation>拖動調整順序；開關控制顯示；點選行尾的分割線可新增或移除分隔。所有按鈕都可以隱藏，取消與完成仍可用 Esc / Return 觸發。僅影響區域截圖和截圖後的內聯工具條，獨立編輯器不受影響。</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>預覽</translation>
    </message>
</context>
<context>
    <name>ColorChipButton</name>
    <message>
        <source>颜色</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>ColorGrid</name>
    <message>
        <source>自定义颜色…</source>
        <translation>自訂顏色…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>多余的参数：%1</source>
        <translation>多餘的參數：%1</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>未知的指令：%1</translation>
    </message>
    <message>
        <source>用法：vistrel [命令]
不带命令时启动 Vistrel；它已在运行时，命令交给正在运行的 Vistrel。

命令：
</source>
        <translation>用法：vistrel [指令]
不帶指令時啟動 Vistrel；它已在執行時，指令交給正在執行的 Vistrel。

指令：
</translation>
    </message>
    <message>
        <source>显示版本</source>
        <translation>顯示版本</translation>
    </message>
    <message>
        <source>显示此帮助</source>
        <translation>顯示此說明</translation>
    </message>
    <message>
        <source>ocr 需要一个图片文件，或用 - 表示标准输入。</source>
        <translation>ocr 需要一個圖片檔案，或用 - 表示標準輸入。</translation>
    </message>
    <message>
        <source>识别图片文件（- 为标准输入）中的文字</source>
        <translation>辨識圖片檔案（- 為標準輸入）中的文字</translation>
    </message>
</context>
<context>
    <name>CommandLineAdaptor</name>
    <message>
        <source>只接受同一用户的请求。</source>
        <translation>只接受同一使用者的請求。</translation>
    </message>
    <message>
        <source>命令行过长。</source>
        <translation>命令列過長。</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>未知的指令：%1</translation>
    </message>
</context>
<context>
    <name>CountdownView</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>秒後截圖 · 點按取消</translation>
    </message>
</context>
<context>
    <name>EditorTextRecognition</name>
    <message>
        <source>识别并翻译中…</source>
        <translation>辨識並翻譯中…</translation>
    </message>
    <message>
        <source>识别中…</source>
        <translation>辨識中…</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>辨識失敗</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>未辨識到文字</translation>
    </message>
    <message>
        <source>没有可翻译的文字</source>
        <translation>沒有可翻譯的文字</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>剪貼簿裡沒有可辨識的圖片。</translation>
    </message>
    <message>
        <source>无法把图片放到剪贴板。</source>
        <translation>無法把圖片放到剪貼簿。</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>拷貝失敗</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>已拷貝到剪貼簿</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>正在儲存…</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>儲存…</translation>
    </message>
    <message>
        <source>没有可更新的贴图。</source>
        <translation>沒有可更新的貼圖。</translation>
    </message>
    <message>
        <source>正在复制…</source>
        <translation>正在複製…</translation>
    </message>
    <message>
        <source>截图 %1</source>
        <translation>截圖 %1</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>更多分类</source>
        <translation>更多分類</translation>
    </message>
    <message>
        <source>笑脸</source>
        <translation>笑臉</translation>
    </message>
    <message>
        <source>人物</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>动物</source>
        <translation>動物</translation>
    </message>
    <message>
        <source>美食</source>
        <translation>美食</translation>
    </message>
    <message>
        <source>活动</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>出行</source>
        <translation>出行</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>符號</translation>
    </message>
    <message>
        <source>旗帜</source>
        <translation>旗幟</translation>
    </message>
</context>
<context>
    <name>EntryPoint</name>
    <message>
        <source>vistrel：已中断。</source>
        <translation>vistrel：已中斷。</translation>
    </message>
    <message>
        <source>vistrel：无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>vistrel：無法聯絡正在執行的 Vistrel：它反覆啟動又結束。</translation>
    </message>
    <message>
        <source>vistrel：找不到图形显示（DISPLAY 未设置），请在桌面会话中启动。</source>
        <translation>vistrel：找不到圖形顯示（DISPLAY 未設定），請在桌面工作階段中啟動。</translation>
    </message>
    <message>
        <source>vistrel：无法载入程序库，请重新安装 Vistrel：%1</source>
        <translation>vistrel：無法載入程式庫，請重新安裝 Vistrel：%1</translation>
    </message>
    <message>
        <source>vistrel：正在运行的 Vistrel 没有响应。</source>
        <translation>vistrel：正在執行的 Vistrel 沒有回應。</translation>
    </message>
    <message>
        <source>设置已重置</source>
        <translation>設定已重設</translation>
    </message>
</context>
<context>
    <name>FileMove</name>
    <message>
        <source>目标文件已存在。</source>
        <translation>目標檔案已存在。</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>跟随系统</source>
        <translation>跟隨系統</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>开机启动</source>
        <translation>開機啟動</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>保存到剪贴板</source>
        <translation>儲存到剪貼簿</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>儲存到本地</translation>
    </message>
    <message>
        <source>回车键默认动作</source>
        <translation>回車鍵預設動作</translation>
    </message>
    <message>
        <source>保存到文件</source>
        <translation>儲存到檔案</translation>
    </message>
    <message>
        <source>保存到剪贴板与文件</source>
        <translation>儲存到剪貼簿與檔案</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>識別文字</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>識別並翻譯</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>無操作</translation>
    </message>
    <message>
        <source>双击动作</source>
        <translation>雙擊動作</translation>
    </message>
    <message>
        <source>截图完成时播放声音</source>
        <translation>截圖完成時播放聲音</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>最近截圖</translation>
    </message>
    <message>
        <source>保留数量</source>
        <translation>保留數量</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>清空最近截圖</translation>
    </message>
    <message>
        <source>截图完成后自动在本机保存一份副本，误覆盖剪贴板也能从托盘菜单找回。</source>
        <translation>截圖完成後自動在本機儲存一份副本，誤覆蓋剪貼簿也能從托盤選單找回。</translation>
    </message>
    <message>
        <source>Pin 窗口</source>
        <translation>Pin 視窗</translation>
    </message>
    <message>
        <source>Pin 后关闭编辑器</source>
        <translation>Pin 後關閉編輯器</translation>
    </message>
    <message>
        <source>Pin 窗口始终置顶</source>
        <translation>Pin 視窗始終置頂</translation>
    </message>
    <message>
        <source>已关闭 Pin 保留数量</source>
        <translation>已關閉 Pin 保留數量</translation>
    </message>
    <message>
        <source>仅自动清理最旧的已关闭图片，打开的 Pin 不受影响。原图按需读取，以减少内存占用。</source>
        <translation>僅自動清理最舊的已關閉圖片，開啟的 Pin 不受影響。原圖按需讀取，以減少記憶體佔用。</translation>
    </message>
    <message>
        <source>单击可继续编辑，拖动可移动，滚轮可缩放，双击可关闭；关闭后可从 Pin 图库恢复。</source>
        <translation>單擊可繼續編輯，拖動可移動，滾輪可縮放，雙擊可關閉；關閉後可從 Pin 相簿恢復。</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>許可權</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>已授權</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>未授權</translation>
    </message>
    <message>
        <source>屏幕录制权限</source>
        <translation>螢幕錄製許可權</translation>
    </message>
    <message>
        <source>在 X11 桌面中，截图与录屏无需单独授权；Wayland 会话暂不支持截图。</source>
        <translation>在 X11 桌面中，截圖與錄屏無需單獨授權；Wayland 會話暫不支援截圖。</translation>
    </message>
    <message>
        <source>需要重新启动 App 生效</source>
        <translation>需要重新啟動 App 生效</translation>
    </message>
    <message>
        <source>语言设置会在重新启动后生效。</source>
        <translation>語言設定會在重新啟動後生效。</translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation>立即重啟</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>重启失败</source>
        <translation>重啟失敗</translation>
    </message>
    <message>
        <source>请手动退出并重新打开 Vistrel。</source>
        <translation>請手動退出並重新開啟 Vistrel。</translation>
    </message>
    <message>
        <source>语言设置未能保存，重新启动后仍会使用原来的语言。</source>
        <translation>語言設定未能儲存，重新啟動後仍會使用原來的語言。</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>無法聯絡正在執行的 Vistrel：它反覆啟動又退出。</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 在 %1 秒内没有响应，可能正忙或已卡住。请稍后再试，或结束它后重新启动。</source>
        <translation>正在執行的 Vistrel 在 %1 秒內沒有回應，可能正忙或已卡住。請稍後再試，或結束它後重新啟動。</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 没有响应。请结束它后重新启动。</source>
        <translation>正在執行的 Vistrel 沒有回應。請結束它後重新啟動。</translation>
    </message>
</context>
<context>
    <name>HandedImage</name>
    <message>
        <source>未在所选内容中找到图片。</source>
        <translation>未在所選內容中找到圖片。</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>圖片過大（超過 %1 MB），無法辨識。</translation>
    </message>
    <message>
        <source>图片的像素过多，无法识别。</source>
        <translation>圖片的像素過多，無法辨識。</translation>
    </message>
</context>
<context>
    <name>HotKeyAction</name>
    <message>
        <source>区域截图</source>
        <translation>區域截圖</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>視窗截圖</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>全屏截圖</translation>
    </message>
    <message>
        <source>延迟截图（最前置窗口）</source>
        <translation>延遲截圖（最前置視窗）</translation>
    </message>
    <message>
        <source>延迟截图（全屏）</source>
        <translation>延遲截圖（全屏）</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（全屏）</source>
        <translation>開始 / 結束錄屏（全屏）</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（区域）</source>
        <translation>開始 / 結束錄屏（區域）</translation>
    </message>
    <message>
        <source>开始 / 结束录音</source>
        <translation>開始 / 結束錄音</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>儲存圖片</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>識別文字</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>識別並翻譯</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>撤銷</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Pin 到螢幕</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>打开设置</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>从剪贴板标注</source>
        <translation>從剪貼簿標註</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>截图</source>
        <translation>截圖</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>编辑器</source>
        <translation>編輯器</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>截图快捷键</source>
        <translation>截圖快捷鍵</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>錄製快捷鍵</translation>
    </message>
    <message>
        <source>编辑器快捷键</source>
        <translation>編輯器快捷鍵</translation>
    </message>
    <message>
        <source>恢复当前页默认快捷键</source>
        <translation>恢復當前頁預設快捷鍵</translation>
    </message>
    <message>
        <source>点击快捷键后按下新的组合键即可修改；按 Backspace 或 Delete 清除快捷键。编辑器快捷键仅在本程序的编辑窗口中生效。</source>
        <translation>點選快捷鍵後按下新的組合鍵即可修改；按 Backspace 或 Delete 清除快捷鍵。編輯器快捷鍵僅在本程式的編輯視窗中生效。</translation>
    </message>
    <message>
        <source>已被占用</source>
        <translation>已被佔用</translation>
    </message>
    <message>
        <source>此快捷键已被其他程序占用，未能注册为全局快捷键。</source>
        <translation>此快捷鍵已被其他程式佔用，未能註冊為全域性快捷鍵。</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>恢復預設</translation>
    </message>
</context>
<context>
    <name>ImageExportError</name>
    <message>
        <source>无法导出 %1 格式</source>
        <translation>無法匯出 %1 格式</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>無法生成圖片資料</translation>
    </message>
    <message>
        <source>当前系统不支持导出 WebP，请改用 PNG、JPEG、HEIC 或 PDF。</source>
        <translation>當前系統不支援匯出 WebP，請改用 PNG、JPEG、HEIC 或 PDF。</translation>
    </message>
    <message>
        <source>WebP 编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>WebP 編碼器無法載入，請安裝 %1 套件後重試（%2）</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>无法读取这个 HEIC 图片。</source>
        <translation>無法讀取這個 HEIC 圖片。</translation>
    </message>
    <message>
        <source>图片太大，无法打开。</source>
        <translation>圖片太大，無法開啟。</translation>
    </message>
    <message>
        <source>无法读取这个图片。</source>
        <translation>無法讀取這個圖片。</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。</source>
        <translation>無法開啟檔案「%1」。</translation>
    </message>
    <message>
        <source>HEIC 编解码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>HEIC 編解碼器無法載入，請安裝 %1 套件後重試（%2）</translation>
    </message>
</context>
<context>
    <name>InlineCaptureEditorController</name>
    <message>
        <source>保存…</source>
        <translation>儲存…</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>儲存失敗</translation>
    </message>
</context>
<context>
    <name>Intent</name>
    <message>
        <source>区域截图</source>
        <translation>區域截圖</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>視窗截圖</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>全螢幕截圖</translation>
    </message>
    <message>
        <source>识别剪贴板文字</source>
        <translation>辨識剪貼簿文字</translation>
    </message>
    <message>
        <source>开始录屏</source>
        <translation>開始錄影</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>停止錄影</translation>
    </message>
</context>
<context>
    <name>IntentRunner</name>
    <message>
        <source>Vistrel 尚未准备好，请先打开一次 App。</source>
        <translation>Vistrel 尚未準備好，請先開啟一次 App。</translation>
    </message>
    <message>
        <source>截图正在进行中，没有开始新的截图。</source>
        <translation>截圖正在進行中，沒有開始新的截圖。</translation>
    </message>
    <message>
        <source>已取消截图倒计时，没有开始新的截图。</source>
        <translation>已取消截圖倒數，沒有開始新的截圖。</translation>
    </message>
    <message>
        <source>已开始窗口截图。</source>
        <translation>已開始視窗截圖。</translation>
    </message>
    <message>
        <source>已开始全屏截图。</source>
        <translation>已開始全螢幕截圖。</translation>
    </message>
    <message>
        <source>已开始区域截图。</source>
        <translation>已開始區域截圖。</translation>
    </message>
    <message>
        <source>已有录制正在进行。</source>
        <translation>已有錄製正在進行。</translation>
    </message>
    <message>
        <source>正在选择录制区域，没有开始新的录屏。</source>
        <translation>正在選擇錄製區域，沒有開始新的錄影。</translation>
    </message>
    <message>
        <source>已取消录屏倒计时，没有开始录屏。</source>
        <translation>已取消錄影倒數，沒有開始錄影。</translation>
    </message>
    <message>
        <source>已开始录屏。</source>
        <translation>已開始錄影。</translation>
    </message>
    <message>
        <source>当前没有正在进行的录制。</source>
        <translation>目前沒有正在進行的錄製。</translation>
    </message>
    <message>
        <source>已停止录屏。</source>
        <translation>已停止錄影。</translation>
    </message>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>剪貼簿裡沒有可辨識的圖片。</translation>
    </message>
    <message>
        <source>未识别到文字。</source>
        <translation>未辨識到文字。</translation>
    </message>
    <message>
        <source>已识别文字并复制到剪贴板。</source>
        <translation>已辨識文字並拷貝到剪貼簿。</translation>
    </message>
    <message>
        <source>已开始延迟窗口截图。</source>
        <translation>已開始延遲視窗截圖。</translation>
    </message>
    <message>
        <source>已开始延迟全屏截图。</source>
        <translation>已開始延遲全螢幕截圖。</translation>
    </message>
    <message>
        <source>已在编辑器中打开剪贴板图片。</source>
        <translation>已在編輯器中開啟剪貼簿圖片。</translation>
    </message>
</context>
<context>
    <name>KeptRecordingMessage</name>
    <message>
        <source>录制文件没有保存</source>
        <translation>錄製檔案沒有保存</translation>
    </message>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>錄製檔案仍保存在：%1</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>打開所在資料夾</translation>
    </message>
    <message>
        <source>好</source>
        <translation>好</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>无法关闭登录时启动：%1</source>
        <translation>無法關閉登入時啟動：%1</translation>
    </message>
    <message>
        <source>无法开启登录时启动：找不到程序的路径。</source>
        <translation>無法開啟登入時啟動：找不到程式的路徑。</translation>
    </message>
    <message>
        <source>无法开启登录时启动：%1</source>
        <translation>無法開啟登入時啟動：%1</translation>
    </message>
</context>
<context>
    <name>LeftoverRecordings</name>
    <message>
        <source>上次有录制没有保存完</source>
        <translation>上次有錄製沒有儲存完</translation>
    </message>
    <message>
        <source>找不到文件夹“%1”</source>
        <translation>找不到資料夾「%1」</translation>
    </message>
    <message>
        <source>已保存到：
%1</source>
        <translation>已儲存到：
%1</translation>
    </message>
    <message>
        <source>无法移动，仍保存在：
%1</source>
        <translation>無法移動，仍保存在：
%1</translation>
    </message>
    <message>
        <source>没有保存的录制仍保存在：
%1</source>
        <translation>沒有保存的錄製仍保存在：
%1</translation>
    </message>
    <message>
        <source>有录制文件没有保存</source>
        <translation>有錄製檔案沒有保存</translation>
    </message>
</context>
<context>
    <name>MP3Encoder</name>
    <message>
        <source>无法读取录音数据，MP3 编码未完成。</source>
        <translation>無法讀取錄音資料，MP3 編碼未完成。</translation>
    </message>
    <message>
        <source>MP3 编码器初始化失败。</source>
        <translation>MP3 編碼器初始化失敗。</translation>
    </message>
    <message>
        <source>无法写入 MP3 文件。</source>
        <translation>無法寫入 MP3 檔案。</translation>
    </message>
</context>
<context>
    <name>MenuBarController</name>
    <message>
        <source>区域截图</source>
        <translation>區域截圖</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>視窗截圖</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>全螢幕截圖</translation>
    </message>
    <message>
        <source>延迟截图</source>
        <translation>延遲截圖</translation>
    </message>
    <message>
        <source>最前置窗口</source>
        <translation>最前方視窗</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>延迟时长</source>
        <translation>延遲時長</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>延迟录制</source>
        <translation>延遲錄製</translation>
    </message>
    <message>
        <source>全屏录屏</source>
        <translation>全螢幕錄影</translation>
    </message>
    <message>
        <source>区域录屏</source>
        <translation>區域錄影</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>錄音</translation>
    </message>
    <message>
        <source>打开图片…</source>
        <translation>打開圖片…</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>從剪貼簿打開</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>最近截圖</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Pin 圖庫</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>贊助</translation>
    </message>
    <message>
        <source>退出 %1</source>
        <translation>結束 %1</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>停止錄影</translation>
    </message>
    <message>
        <source>开始录屏（全屏）</source>
        <translation>開始錄影（全螢幕）</translation>
    </message>
    <message>
        <source>开始录屏（区域）</source>
        <translation>開始錄影（區域）</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>停止錄音</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>開始錄音</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>打開失敗</translation>
    </message>
</context>
<context>
    <name>MenuBarTray</name>
    <message>
        <source>%1 — 截图与标注</source>
        <translation>%1 — 截圖與標註</translation>
    </message>
    <message>
        <source>%1 正在运行，但没有系统托盘</source>
        <translation>%1 正在執行，但沒有系統匣</translation>
    </message>
    <message>
        <source>这个桌面没有显示托盘图标的地方，所以看不到 %1 的菜单。快捷键和命令行照常可用；在终端运行 vistrel settings 可以打开设置。</source>
        <translation>這個桌面沒有顯示系統匣圖示的地方，所以看不到 %1 的選單。快速鍵和命令列照常可用；在終端機執行 vistrel settings 可以打開設定。</translation>
    </message>
</context>
<context>
    <name>ModernToolbar</name>
    <message>
        <source>选择</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>聚光</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>馬賽克</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>水印</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>撤銷</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>儲存到本地</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Pin 到螢幕</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>識別文字</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>識別並翻譯</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>向左旋轉 90°</translation>
    </message>
    <message>
        <source>向右旋转 90°</source>
        <translation>向右旋轉 90°</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>適應視窗</translation>
    </message>
    <message>
        <source>选择标注（绘制时按住 Ctrl 点击也可选中；按住 Ctrl+Shift 拖动可把图片拖到其他程序）</source>
        <translation>選擇標註（繪製時按住 Ctrl 點擊也可選中；按住 Ctrl+Shift 拖動可把圖片拖到其他程式）</translation>
    </message>
</context>
<context>
    <name>MosaicFilter</name>
    <message>
        <source>马赛克无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>馬賽克無法載入，請安裝 %1 套件後重試（%2）</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>无法创建影片文件（%1）</source>
        <translation>無法建立影片檔案（%1）</translation>
    </message>
    <message>
        <source>无法打开视频编码器（%1）</source>
        <translation>無法開啟影片編碼器（%1）</translation>
    </message>
    <message>
        <source>无法打开音频编码器（%1）</source>
        <translation>無法開啟音訊編碼器（%1）</translation>
    </message>
    <message>
        <source>无法写入影片文件（%1）</source>
        <translation>無法寫入影片檔案（%1）</translation>
    </message>
    <message>
        <source>编码失败（%1）</source>
        <translation>編碼失敗（%1）</translation>
    </message>
    <message>
        <source>无法转换画面（%1）</source>
        <translation>無法轉換畫面（%1）</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>文字识别引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>文字辨識引擎無法載入，請安裝 %1 套件後重試（%2）</translation>
    </message>
    <message>
        <source>文字识别失败。</source>
        <translation>文字辨識失敗。</translation>
    </message>
    <message>
        <source>文字识别引擎无法启动：缺少中文或英文识别数据，请安装 tesseract-ocr-chi-sim 和 tesseract-ocr-eng 软件包后重试</source>
        <translation>文字辨識引擎無法啟動：缺少中文或英文辨識資料，請安裝 tesseract-ocr-chi-sim 和 tesseract-ocr-eng 套件後重試</translation>
    </message>
</context>
<context>
    <name>OCRSidebarModel</name>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>翻譯服務沒有傳回內容，請再試一次。</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>沒有可拷貝的內容</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>拷貝失敗</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>已拷貝譯文</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>已拷貝原文</translation>
    </message>
</context>
<context>
    <name>OCRSidebarView</name>
    <message>
        <source>复制</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>辨識結果</translation>
    </message>
    <message>
        <source>保留排版</source>
        <translation>保留排版</translation>
    </message>
    <message>
        <source>重排段落</source>
        <translation>重排段落</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 字</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>未辨識到文字</translation>
    </message>
    <message>
        <source>显示原文</source>
        <translation>顯示原文</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>來源語言</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>目標語言</translation>
    </message>
</context>
<context>
    <name>OfflineTranslation</name>
    <message>
        <source>离线翻译中断，请重试。</source>
        <translation>離線翻譯中斷，請重試。</translation>
    </message>
    <message>
        <source>尚未安装这对语言的离线翻译包。请安装 %1 后重试。</source>
        <translation>尚未安裝這對語言的離線翻譯包。請安裝 %1 後重試。</translation>
    </message>
    <message>
        <source>退出码 %1</source>
        <translation>結束代碼 %1</translation>
    </message>
    <message>
        <source>离线翻译失败：Apertium 的 %1 翻译出错（%2）。请重新安装这对语言的 Apertium 语言包后重试。</source>
        <translation>離線翻譯失敗：Apertium 的 %1 翻譯出錯（%2）。請重新安裝這對語言的 Apertium 語言套件後重試。</translation>
    </message>
    <message>
        <source>找不到离线翻译程序 %1。请安装 apertium 软件包，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>找不到離線翻譯程式 %1。請安裝 apertium 套件，或在 設定 › 翻譯 中選用線上翻譯引擎。</translation>
    </message>
    <message>
        <source>离线翻译不能把%1译成%2。请换一个目标语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>離線翻譯不能把%1譯成%2。請換一個目標語言，或在 設定 › 翻譯 中選用線上翻譯引擎。</translation>
    </message>
</context>
<context>
    <name>PinImageView</name>
    <message>
        <source>单击编辑，拖动移动，滚轮缩放，双击关闭</source>
        <translation>按一下編輯，拖曳移動，滾輪縮放，按兩下關閉</translation>
    </message>
</context>
<context>
    <name>PinLibraryCardDelegate</name>
    <message>
        <source>显示</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>PinLibraryController</name>
    <message>
        <source>Pin 图库</source>
        <translation>Pin 圖庫</translation>
    </message>
    <message>
        <source>暂无 Pin 图片，截图后点击“图钉”即可添加。</source>
        <translation>尚無 Pin 圖片，截圖後按一下「圖釘」即可加入。</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>關閉全部 Pin 視窗</translation>
    </message>
    <message>
        <source>%1 张 Pin 图片，%2 个已打开</source>
        <translation>%1 張 Pin 圖片，%2 個已開啟</translation>
    </message>
</context>
<context>
    <name>PinLibraryStore</name>
    <message>
        <source>找不到 Pin 图片，可能已被删除。</source>
        <translation>找不到 Pin 圖片，可能已被刪除。</translation>
    </message>
    <message>
        <source>无法读取 Pin 图片。</source>
        <translation>無法讀取 Pin 圖片。</translation>
    </message>
    <message>
        <source>Pin 图库需要注意</source>
        <translation>Pin 圖庫需要注意</translation>
    </message>
    <message>
        <source>Pin 图库的清单不见了，已从图片文件重新列出 %1 个 Pin。</source>
        <translation>Pin 圖庫的清單不見了，已從圖片檔案重新列出 %1 個 Pin。</translation>
    </message>
    <message>
        <source>无法打开 Pin 图库的清单“%1”：%2。在它能被读取之前，Pin 图库不会更新。</source>
        <translation>無法開啟 Pin 圖庫的清單「%1」：%2。在它能被讀取之前，Pin 圖庫不會更新。</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，且无法另存（%2）。在此之前，Pin 图库不会更新。</source>
        <translation>Pin 圖庫中有 %1 筆無法使用的記錄，且無法另存（%2）。在此之前，Pin 圖庫不會更新。</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，已另存到“%2”；相关图片保留在原处。</source>
        <translation>Pin 圖庫中有 %1 筆無法使用的記錄，已另存到「%2」；相關圖片保留在原處。</translation>
    </message>
    <message>
        <source>Pin 图库的清单“%1”无法读取，也无法另存。在此之前，Pin 图库不会更新。</source>
        <translation>Pin 圖庫的清單「%1」無法讀取，也無法另存。在此之前，Pin 圖庫不會更新。</translation>
    </message>
    <message>
        <source>Pin 图库的清单无法读取，已从图片文件重新列出 %1 个 Pin；原清单已保存为“%2”。</source>
        <translation>Pin 圖庫的清單無法讀取，已從圖片檔案重新列出 %1 個 Pin；原清單已儲存為「%2」。</translation>
    </message>
</context>
<context>
    <name>PinWindowController</name>
    <message>
        <source>复制</source>
        <translation>拷貝</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>儲存…</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Pin 圖庫</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>關閉全部 Pin 視窗</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>已拷貝到剪貼簿</translation>
    </message>
    <message>
        <source>Pin 操作失败</source>
        <translation>Pin 操作失敗</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>儲存失敗</translation>
    </message>
</context>
<context>
    <name>PrivacyReview</name>
    <message>
        <source>人脸</source>
        <translation>人臉</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>手機號碼</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>银行卡号</source>
        <translation>銀行卡號</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>身分證號碼</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewController</name>
    <message>
        <source>隐私检查中…</source>
        <translation>隱私檢查中…</translation>
    </message>
    <message>
        <source>隐私检查</source>
        <translation>隱私檢查</translation>
    </message>
    <message>
        <source>图片已改变（裁剪或旋转），这些位置不再对应，请重新检查。</source>
        <translation>圖片已改變（裁切或旋轉），這些位置不再對應，請重新檢查。</translation>
    </message>
    <message>
        <source>未检查人脸：%1</source>
        <translation>未檢查人臉：%1</translation>
    </message>
    <message>
        <source>未检查文字：%1</source>
        <translation>未檢查文字：%1</translation>
    </message>
    <message>
        <source>隐私检查失败</source>
        <translation>隱私檢查失敗</translation>
    </message>
    <message>
        <source>未发现可能敏感的信息</source>
        <translation>未發現可能敏感的資訊</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewView</name>
    <message>
        <source>隐私检查</source>
        <translation>隱私檢查</translation>
    </message>
    <message>
        <source>发现 %1 处可能敏感的信息，勾选后一键打码。</source>
        <translation>發現 %1 處可能敏感的資訊，勾選後一鍵打碼。</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>全部打码</source>
        <translation>全部打碼</translation>
    </message>
    <message>
        <source>只打码选中（%1）</source>
        <translation>只打碼選取項目（%1）</translation>
    </message>
</context>
<context>
    <name>PrivacyScanner</name>
    <message>
        <source>找不到人脸识别模型（opencv-data）</source>
        <translation>找不到人臉辨識模型（opencv-data）</translation>
    </message>
    <message>
        <source>人脸</source>
        <translation>人臉</translation>
    </message>
    <message>
        <source>隐私检查引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>隱私檢查引擎無法載入，請安裝 %1 套件後重試（%2）</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>无法访问文件夹：%1</source>
        <translation>無法存取檔案夾：%1</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”：%2</source>
        <translation>無法建立檔案夾「%1」：%2</translation>
    </message>
    <message>
        <source>“%1”不是文件夹。</source>
        <translation>「%1」不是檔案夾。</translation>
    </message>
    <message>
        <source>文件夹“%1”属于其他用户。</source>
        <translation>檔案夾「%1」屬於其他使用者。</translation>
    </message>
    <message>
        <source>文件夹“%1”允许其他用户访问。</source>
        <translation>檔案夾「%1」允許其他使用者存取。</translation>
    </message>
    <message>
        <source>“%1”不是普通文件，没有写入。</source>
        <translation>「%1」不是一般檔案，沒有寫入。</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>無法寫入「%1」：%2</translation>
    </message>
</context>
<context>
    <name>PulseSoundCapture</name>
    <message>
        <source>无法连接声音服务器。</source>
        <translation>無法連線聲音伺服器。</translation>
    </message>
    <message>
        <source>无法录制系统声音。</source>
        <translation>無法錄製系統聲音。</translation>
    </message>
    <message>
        <source>无法录制麦克风。</source>
        <translation>無法錄製麥克風。</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>颜色</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>RecentCapturesMenu</name>
    <message>
        <source>暂无最近截图</source>
        <translation>暫無最近截圖</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>清空最近截圖</translation>
    </message>
    <message>
        <source>重新复制</source>
        <translation>重新拷貝</translation>
    </message>
    <message>
        <source>在编辑器中打开</source>
        <translation>在編輯器中打開</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Pin 到螢幕</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>已拷貝到剪貼簿</translation>
    </message>
</context>
<context>
    <name>RecorderError</name>
    <message>
        <source>录制已在进行中。</source>
        <translation>錄製已在進行中。</translation>
    </message>
    <message>
        <source>没有采集到画面，录制未生成文件。</source>
        <translation>沒有采集到畫面，錄製未生成檔案。</translation>
    </message>
</context>
<context>
    <name>RecorderProcess</name>
    <message>
        <source>录制进程意外结束，录制已中断。已保留中断前录下的内容。</source>
        <translation>錄製程序意外結束，錄製已中斷。已保留中斷前錄下的內容。</translation>
    </message>
    <message>
        <source>无法启动录制进程：%1</source>
        <translation>無法啟動錄製程序：%1</translation>
    </message>
    <message>
        <source>录制进程意外结束，录制已中断。中断前还没有录下任何内容。</source>
        <translation>錄製程序意外結束，錄製已中斷。中斷前還沒有錄下任何內容。</translation>
    </message>
</context>
<context>
    <name>RecordingBarController</name>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>暫停</translation>
    </message>
</context>
<context>
    <name>RecordingController</name>
    <message>
        <source>秒后开始录制 · 点击取消</source>
        <translation>秒後開始錄製 · 點按取消</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>找不到對應的顯示器。</translation>
    </message>
    <message>
        <source>麦克风未授权，本次仅录制系统声音</source>
        <translation>麥克風未授權，本次僅錄製系統聲音</translation>
    </message>
    <message>
        <source>正在生成录音文件…</source>
        <translation>正在產生錄音檔案…</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>錄製失敗</translation>
    </message>
    <message>
        <source>已保存录制文件</source>
        <translation>已儲存錄製檔案</translation>
    </message>
    <message>
        <source>需要麦克风权限</source>
        <translation>需要麥克風權限</translation>
    </message>
    <message>
        <source>找不到可录音的麦克风。请在声音设置中选择输入设备后重试。</source>
        <translation>找不到可錄音的麥克風。請在聲音設定中選擇輸入裝置後再試一次。</translation>
    </message>
    <message>
        <source>已保存录制文件，但电脑太忙，丢失了 %1% 的画面</source>
        <translation>已儲存錄製檔案，但電腦太忙，遺失了 %1% 的畫面</translation>
    </message>
    <message>
        <source>正在开始录制…</source>
        <translation>正在開始錄製…</translation>
    </message>
    <message>
        <source>找不到可用的麦克风，本次录制没有声音</source>
        <translation>找不到可用的麥克風，本次錄製沒有聲音</translation>
    </message>
    <message>
        <source>无法连接声音服务，本次录制没有声音</source>
        <translation>無法連接聲音服務，本次錄製沒有聲音</translation>
    </message>
    <message>
        <source>截图进行中，请先完成或取消截图再录制</source>
        <translation>截圖進行中，請先完成或取消截圖再錄製</translation>
    </message>
</context>
<context>
    <name>RecordingDelivery</name>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>錄製檔案仍保存在：%1</translation>
    </message>
    <message>
        <source>已录制的部分已保存到：%1</source>
        <translation>已錄製的部分已儲存到：%1</translation>
    </message>
    <message>
        <source>无法保存到“%1”：%2
请另选保存位置。</source>
        <translation>無法儲存到「%1」：%2
請另選儲存位置。</translation>
    </message>
    <message>
        <source>保存录制</source>
        <translation>儲存錄製</translation>
    </message>
    <message>
        <source>无法保存录制文件</source>
        <translation>無法保存錄製檔案</translation>
    </message>
    <message>
        <source>无法打开所在文件夹</source>
        <translation>無法開啟所在資料夾</translation>
    </message>
    <message>
        <source>没有文件管理器响应。文件所在的文件夹：%1</source>
        <translation>沒有檔案管理員回應。檔案所在的資料夾：%1</translation>
    </message>
    <message>
        <source>无法打开录制文件</source>
        <translation>無法開啟錄製檔案</translation>
    </message>
    <message>
        <source>没有应用程序能打开这个文件。文件保存在：%1</source>
        <translation>沒有應用程式能開啟這個檔案。檔案儲存在：%1</translation>
    </message>
</context>
<context>
    <name>RecordingEngine</name>
    <message>
        <source>录制编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>錄製編碼器無法載入，請安裝 %1 套件後重試（%2）</translation>
    </message>
</context>
<context>
    <name>RecordingRegionView</name>
    <message>
        <source>拖动选择录屏区域 · Esc 取消</source>
        <translation>拖曳選擇錄影區域 · Esc 取消</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsView</name>
    <message>
        <source>录屏声音</source>
        <translation>錄影聲音</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>錄製系統聲音</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>錄製麥克風</translation>
    </message>
    <message>
        <source>录屏默认保存为 MP4（H.264），录音格式可在下方选择，输出目录可在「保存」页分别设置。</source>
        <translation>錄影預設儲存為 MP4（H.264），錄音格式可在下方選擇，輸出資料夾可在「儲存」頁分別設定。</translation>
    </message>
    <message>
        <source>录制流程</source>
        <translation>錄製流程</translation>
    </message>
    <message>
        <source>立即开始</source>
        <translation>立即開始</translation>
    </message>
    <message>
        <source>3 秒</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>5 秒</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>10 秒</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>延迟开始</source>
        <translation>延遲開始</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>無操作</translation>
    </message>
    <message>
        <source>自动播放</source>
        <translation>自動播放</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>打開所在資料夾</translation>
    </message>
    <message>
        <source>录制完成后</source>
        <translation>錄製完成後</translation>
    </message>
    <message>
        <source>延迟开始会显示倒计时，倒计时期间再按一次录制快捷键或点击倒计时即可取消。“自动播放”会用系统默认播放器打开录制文件。</source>
        <translation>延遲開始會顯示倒數，倒數期間再按一次錄製快捷鍵或點擊倒數即可取消。「自動播放」會用系統預設播放器打開錄製檔案。</translation>
    </message>
    <message>
        <source>录屏格式</source>
        <translation>錄影格式</translation>
    </message>
    <message>
        <source>H.264（兼容性最好）</source>
        <translation>H.264（相容性最好）</translation>
    </message>
    <message>
        <source>H.265 / HEVC（体积更小）</source>
        <translation>H.265 / HEVC（檔案更小）</translation>
    </message>
    <message>
        <source>视频编码</source>
        <translation>視訊編碼</translation>
    </message>
    <message>
        <source>容器格式</source>
        <translation>容器格式</translation>
    </message>
    <message>
        <source>H.265 体积更小，但旧版播放器或部分网站可能不支持；系统不支持时会自动回退到 H.264。音频固定为 AAC。</source>
        <translation>H.265 檔案更小，但舊版播放器或部分網站可能不支援；系統不支援時會自動改用 H.264。音訊固定為 AAC。</translation>
    </message>
    <message>
        <source>录音格式</source>
        <translation>錄音格式</translation>
    </message>
    <message>
        <source>M4A（AAC）</source>
        <translation>M4A（AAC）</translation>
    </message>
    <message>
        <source>MP3（192 kbps）</source>
        <translation>MP3（192 kbps）</translation>
    </message>
    <message>
        <source>MP3 由 LAME 编码器（libmp3lame）生成，兼容性更广；M4A（AAC）由 FFmpeg 的 AAC 编码器生成，体积更小。</source>
        <translation>MP3 由 LAME 編碼器（libmp3lame）產生，相容性更廣；M4A（AAC）由 FFmpeg 的 AAC 編碼器產生，檔案更小。</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>麥克風狀態</translation>
    </message>
    <message>
        <source>打开声音设置</source>
        <translation>打開聲音設定</translation>
    </message>
    <message>
        <source>重新检测麦克风</source>
        <translation>重新偵測麥克風</translation>
    </message>
    <message>
        <source>Linux 不需要为麦克风单独授权：录音使用声音服务（PulseAudio 或 PipeWire）的默认输入设备，可在系统的声音设置中选择。</source>
        <translation>Linux 不需要為麥克風單獨授權：錄音使用聲音服務（PulseAudio 或 PipeWire）的預設輸入裝置，可在系統的聲音設定中選擇。</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>錄製快速鍵</translation>
    </message>
    <message>
        <source>检测中…</source>
        <translation>偵測中…</translation>
    </message>
    <message>
        <source>可用</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>未找到可用的麦克风</source>
        <translation>找不到可用的麥克風</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>录屏（全屏）%1 · 录屏（区域）%2 · 录音 %3</source>
        <translation>錄影（全螢幕）%1 · 錄影（區域）%2 · 錄音 %3</translation>
    </message>
</context>
<context>
    <name>SaveSettingsView</name>
    <message>
        <source>截图保存目录</source>
        <translation>截圖儲存目錄</translation>
    </message>
    <message>
        <source>录屏保存目录</source>
        <translation>錄屏儲存目錄</translation>
    </message>
    <message>
        <source>录音保存目录</source>
        <translation>錄音儲存目錄</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>應用名</translation>
    </message>
    <message>
        <source>文件扩展名</source>
        <translation>副檔名</translation>
    </message>
    <message>
        <source>日期（年-月-日）</source>
        <translation>日期（年-月-日）</translation>
    </message>
    <message>
        <source>时间（时分秒）</source>
        <translation>時間（時分秒）</translation>
    </message>
    <message>
        <source>四位年份</source>
        <translation>四位年份</translation>
    </message>
    <message>
        <source>两位月份</source>
        <translation>兩位月份</translation>
    </message>
    <message>
        <source>两位日期</source>
        <translation>兩位日期</translation>
    </message>
    <message>
        <source>小时（00–23）</source>
        <translation>小時（00–23）</translation>
    </message>
    <message>
        <source>两位分钟</source>
        <translation>兩位分鐘</translation>
    </message>
    <message>
        <source>两位秒钟</source>
        <translation>兩位秒鐘</translation>
    </message>
    <message>
        <source>带分隔符的时间（时-分-秒）</source>
        <translation>帶分隔符的時間（時-分-秒）</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>保存格式</source>
        <translation>儲存格式</translation>
    </message>
    <message>
        <source>图片质量</source>
        <translation>圖片質量</translation>
    </message>
    <message>
        <source>保存到文件时同时复制到剪贴板</source>
        <translation>儲存到檔案時同時複製到剪貼簿</translation>
    </message>
    <message>
        <source>保存格式会用于截图保存、编辑器保存以及 Pin 窗口的“保存…”命令。录屏与录音默认仍保存到“文稿”，可分别在下方修改。</source>
        <translation>儲存格式會用於截圖儲存、編輯器儲存以及 Pin 視窗的“儲存…”命令。錄屏與錄音預設仍儲存到“文稿”，可分別在下方修改。</translation>
    </message>
    <message>
        <source>保存目录</source>
        <translation>儲存目錄</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>檔名格式</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>可用变量</source>
        <translation>可用變數</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>文件名格式最多 %1 个字符，多出的部分未被接受。</source>
        <translation>檔名格式最多 %1 個字元，多出的部分未被接受。</translation>
    </message>
</context>
<context>
    <name>ScreenPermissionOverlayController</name>
    <message>
        <source>桌面拒绝了截图请求</source>
        <translation>桌面拒絕了截圖請求</translation>
    </message>
    <message>
        <source>允许 Vistrel 读取屏幕内容</source>
        <translation>允許 Vistrel 讀取螢幕內容</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>目前的工作階段不允許截圖。請在登入畫面改選 X11（Xorg）工作階段，或在桌面的隱私設定中允許 Vistrel 截圖，然後重新啟動 App。</translation>
    </message>
    <message>
        <source>也可以确认 DISPLAY 指向正在运行的 X 服务器。</source>
        <translation>也可以確認 DISPLAY 指向正在執行的 X 伺服器。</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>開啟系統設定</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>重新檢測</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>已获得权限，请重新启动 App 后生效。</source>
        <translation>已取得權限，請重新啟動 App 後生效。</translation>
    </message>
    <message>
        <source>已获得截屏权限，请重新启动 App</source>
        <translation>已取得截圖權限，請重新啟動 App</translation>
    </message>
    <message>
        <source>仍未获得权限：请确认 Vistrel 运行在 X11 会话中。</source>
        <translation>仍未取得權限：請確認 Vistrel 在 X11 工作階段中執行。</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>写入失败</source>
        <translation>寫入失敗</translation>
    </message>
</context>
<context>
    <name>ScreenSource</name>
    <message>
        <source>没有可用的 X11 显示。</source>
        <translation>沒有可用的 X11 顯示。</translation>
    </message>
</context>
<context>
    <name>SeparatorMarkButton</name>
    <message>
        <source>移除分割线</source>
        <translation>移除分割線</translation>
    </message>
    <message>
        <source>添加分割线</source>
        <translation>新增分割線</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>无法打开链接</source>
        <translation>無法開啟連結</translation>
    </message>
    <message>
        <source>这个桌面没有能打开它的程序（例如 xdg-open）。地址：%1</source>
        <translation>這個桌面沒有能開啟它的程式（例如 xdg-open）。位址：%1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>通用</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>工具条</source>
        <translation>工具條</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>贊助</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>设置未能保存：%1</source>
        <translation>設定未能儲存：%1</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderView</name>
    <message>
        <source>按下快捷键…</source>
        <translation>按下快捷鍵…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>需含 Ctrl/Alt/Super</source>
        <translation>需含 Ctrl/Alt/Super</translation>
    </message>
</context>
<context>
    <name>SoundCapture</name>
    <message>
        <source>无法录制声音，请安装 %1 软件包后重试（%2）</source>
        <translation>無法錄製聲音，請安裝 %1 套件後重試（%2）</translation>
    </message>
</context>
<context>
    <name>SponsorSettingsView</name>
    <message>
        <source>赞助开发者</source>
        <translation>贊助開發者</translation>
    </message>
    <message>
        <source>所有功能永久免费，赞助完全自愿，不会解锁任何功能，也不影响后续更新。</source>
        <translation>所有功能永久免費，贊助完全自願，不會解鎖任何功能，也不影響後續更新。</translation>
    </message>
    <message>
        <source>扫码赞助</source>
        <translation>掃碼贊助</translation>
    </message>
    <message>
        <source>所有功能永久免费，金额随意，完全自愿。</source>
        <translation>所有功能永久免費，金額隨意，完全自願。</translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>支付寶</translation>
    </message>
    <message>
        <source>微信支付</source>
        <translation>微信支付</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>圖片過大（超過 %1 MB），無法辨識。</translation>
    </message>
</context>
<context>
    <name>StartupChecks</name>
    <message>
        <source>Vistrel 需要 X11 会话：在 Wayland 会话中截图会是黑色或不完整的。请注销后选择 X11（Xorg）会话再使用。</source>
        <translation>Vistrel 需要 X11 會話：在 Wayland 會話中截圖會是黑色或不完整的。請登出後選擇 X11（Xorg）會話再使用。</translation>
    </message>
</context>
<context>
    <name>StoreFiles</name>
    <message>
        <source>无法使用的记录太多，无法另存。</source>
        <translation>無法使用的記錄太多，無法另存。</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>磁碟是唯讀的</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>沒有權限</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>檔案或資料夾不存在</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>檔案名稱太長</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>路徑中有一項不是資料夾</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>這是一個資料夾</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>檔案太大</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>讀寫磁碟時出錯</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>開啟的檔案太多</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>文件正被使用</source>
        <translation>檔案正在使用中</translation>
    </message>
</context>
<context>
    <name>TextResultModel</name>
    <message>
        <source>OCR 与翻译均在本地完成</source>
        <translation>OCR 與翻譯均在本機完成</translation>
    </message>
    <message>
        <source>OCR 本地完成，译文由 %1 在线翻译</source>
        <translation>OCR 在本機完成，譯文由 %1 線上翻譯</translation>
    </message>
    <message>
        <source>源语言与目标语言相同，已切换到 %1</source>
        <translation>來源語言與目標語言相同，已切換到 %1</translation>
    </message>
    <message>
        <source>已取消翻译</source>
        <translation>已取消翻譯</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>已拷貝原文</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>已拷貝譯文</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>沒有可拷貝的內容</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>拷貝失敗</translation>
    </message>
    <message>
        <source>没有可复制的原图</source>
        <translation>沒有可拷貝的原圖</translation>
    </message>
    <message>
        <source>已复制原图</source>
        <translation>已拷貝原圖</translation>
    </message>
</context>
<context>
    <name>TextResultView</name>
    <message>
        <source>带波浪线的字词识别得不够确定，使用前请对照原图核对。</source>
        <translation>帶波浪線的字詞辨識得不夠確定，使用前請對照原圖核對。</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>辨識結果</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>譯文</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>拷貝原文</translation>
    </message>
    <message>
        <source>复制原图</source>
        <translation>拷貝原圖</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>翻譯引擎</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>來源語言</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>目標語言</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>翻译中…</source>
        <translation>翻譯中…</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>拷貝譯文</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 字</translation>
    </message>
</context>
<context>
    <name>TextResultWindow</name>
    <message>
        <source>OCR 结果</source>
        <translation>OCR 結果</translation>
    </message>
</context>
<context>
    <name>ToolOptionsPanel</name>
    <message>
        <source>置顶</source>
        <translation>移到最上層</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>移到最下層</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>字級</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>描邊</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>填滿</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>直角</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>圓角</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>横排</source>
        <translation>橫排</translation>
    </message>
    <message>
        <source>竖排</source>
        <translation>直排</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>套索</source>
        <translation>套索</translation>
    </message>
    <message>
        <source>笔刷</source>
        <translation>筆刷</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>像素化</source>
        <translation>像素化</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>笔刷宽度</source>
        <translation>筆刷寬度</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>隱私打碼</translation>
    </message>
    <message>
        <source>自动识别人脸、姓名、手机号、邮箱、身份证等并打码</source>
        <translation>自動辨識人臉、姓名、手機號碼、電子郵件、身分證等並打碼</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>平鋪</translation>
    </message>
    <message>
        <source>单点</source>
        <translation>單點</translation>
    </message>
    <message>
        <source>平铺样式</source>
        <translation>平鋪樣式</translation>
    </message>
    <message>
        <source>斜向</source>
        <translation>斜向</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>套用裁切</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>線條</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>螢光筆</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>聚光</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>馬賽克</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>浮水印</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>裁切</translation>
    </message>
</context>
<context>
    <name>TranslationBackend</name>
    <message>
        <source>系统翻译由系统框架处理。</source>
        <translation>系統翻譯由系統框架處理。</translation>
    </message>
    <message>
        <source>离线翻译需要 Apertium 的语言包；请用软件包管理器安装对应的语言对。</source>
        <translation>離線翻譯需要 Apertium 的語言套件；請用套件管理程式安裝對應的語言配對。</translation>
    </message>
    <message>
        <source>识别的文字已经是%1，无需翻译。请换一个目标语言。</source>
        <translation>辨識的文字已經是%1，無需翻譯。請換一個目標語言。</translation>
    </message>
    <message>
        <source>离线翻译需要知道文字的语言。请选择源语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>離線翻譯需要知道文字的語言。請選擇來源語言，或在 設定 › 翻譯 中選用線上翻譯引擎。</translation>
    </message>
</context>
<context>
    <name>TranslationEngine</name>
    <message>
        <source>系统</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>百度</translation>
    </message>
</context>
<context>
    <name>TranslationServiceError</name>
    <message>
        <source>百度翻译错误 %1：%2</source>
        <translation>百度翻譯錯誤 %1：%2</translation>
    </message>
    <message>
        <source>%1 的 API Key 含有无效字符，请到 设置 › 翻译 中重新填写。</source>
        <translation>%1 的 API Key 含有無效字元，請到 設定 › 翻譯 中重新填寫。</translation>
    </message>
    <message>
        <source>DeepL 不支持该目标语言。</source>
        <translation>DeepL 不支援該目標語言。</translation>
    </message>
    <message>
        <source>翻译失败（HTTP %1）：%2</source>
        <translation>翻譯失敗（HTTP %1）：%2</translation>
    </message>
    <message>
        <source>翻译服务的回复过大，已放弃读取。</source>
        <translation>翻譯服務的回覆過大，已放棄讀取。</translation>
    </message>
    <message>
        <source>请求超时。</source>
        <translation>請求超時。</translation>
    </message>
    <message>
        <source>尚未填写 %1 的 API Key，请到 设置 › 翻译 中填写。</source>
        <translation>尚未填寫 %1 的 API Key，請到 設定 › 翻譯 中填寫。</translation>
    </message>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>翻譯服務沒有返回內容，請重試。</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>無法讀取鑰匙串</translation>
    </message>
    <message>
        <source>找不到翻译服务的服务器，请检查网络连接。</source>
        <translation>找不到翻譯服務的伺服器，請檢查網路連線。</translation>
    </message>
    <message>
        <source>翻译服务拒绝了连接。</source>
        <translation>翻譯服務拒絕了連線。</translation>
    </message>
    <message>
        <source>翻译服务中途断开了连接，请重试。</source>
        <translation>翻譯服務中途中斷了連線，請重試。</translation>
    </message>
    <message>
        <source>无法与翻译服务建立安全连接。</source>
        <translation>無法與翻譯服務建立安全連線。</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试。</source>
        <translation>網路連線失敗，請檢查網路後重試。</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接翻译服务。</source>
        <translation>無法透過代理伺服器連線到翻譯服務。</translation>
    </message>
    <message>
        <source>翻译服务把请求转到了别的地址，已拒绝。</source>
        <translation>翻譯服務將請求轉到了其他位址，已拒絕。</translation>
    </message>
    <message>
        <source>翻译服务的回复无法读取。</source>
        <translation>無法讀取翻譯服務的回覆。</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>在 DeepL API Free 注册后可获得以 :fx 结尾的 Key，是否免费及具体额度以 DeepL 官网说明为准。</source>
        <translation>在 DeepL API Free 註冊後可取得以 :fx 結尾的 Key，是否免費及具體額度以 DeepL 官網說明為準。</translation>
    </message>
    <message>
        <source>申请 DeepL API Free</source>
        <translation>申請 DeepL API Free</translation>
    </message>
    <message>
        <source>百度翻译</source>
        <translation>百度翻譯</translation>
    </message>
    <message>
        <source>密钥</source>
        <translation>密鑰</translation>
    </message>
    <message>
        <source>在百度翻译开放平台申请“通用文本翻译”，是否免费及具体额度以平台说明为准。</source>
        <translation>在百度翻譯開放平台申請「通用文字翻譯」，是否免費及具體額度以平台說明為準。</translation>
    </message>
    <message>
        <source>打开百度翻译开放平台</source>
        <translation>打開百度翻譯開放平台</translation>
    </message>
    <message>
        <source>Bing / Azure 翻译</source>
        <translation>Bing / Azure 翻譯</translation>
    </message>
    <message>
        <source>订阅 Key</source>
        <translation>訂閱 Key</translation>
    </message>
    <message>
        <source>区域（如 eastasia，可留空）</source>
        <translation>區域（如 eastasia，可留空）</translation>
    </message>
    <message>
        <source>Azure AI Translator 是否提供免费额度以 Azure 官网为准。Key 与区域可在 Azure 门户的 Translator 资源中找到。</source>
        <translation>Azure AI Translator 是否提供免費額度以 Azure 官網為準。Key 與區域可在 Azure 入口網站的 Translator 資源中找到。</translation>
    </message>
    <message>
        <source>Azure 翻译定价</source>
        <translation>Azure 翻譯定價</translation>
    </message>
    <message>
        <source>打开 Azure 门户</source>
        <translation>打開 Azure 入口網站</translation>
    </message>
    <message>
        <source>保存 Key</source>
        <translation>儲存 Key</translation>
    </message>
    <message>
        <source>Key 保存在系统钥匙串，不会写入偏好设置文件。</source>
        <translation>Key 儲存在系統鑰匙圈，不會寫入偏好設定檔。</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>翻譯引擎</translation>
    </message>
    <message>
        <source>系统自带（离线）</source>
        <translation>系統內建（離線）</translation>
    </message>
    <message>
        <source>Bing 翻译</source>
        <translation>Bing 翻譯</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>預設引擎</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>無法讀取鑰匙圈</translation>
    </message>
    <message>
        <source>无法读取钥匙串，已保存的 Key 未能显示；留空的项保存时不会被改动。</source>
        <translation>無法讀取鑰匙圈，已儲存的 Key 未能顯示；留空的項目儲存時不會被更動。</translation>
    </message>
    <message>
        <source>Key 只能包含英文字母、数字和符号，未保存。</source>
        <translation>Key 只能包含英文字母、數字和符號，未儲存。</translation>
    </message>
    <message>
        <source>无法保存到钥匙串：钥匙串服务不可用。</source>
        <translation>無法儲存到鑰匙圈：鑰匙圈服務無法使用。</translation>
    </message>
    <message>
        <source>未能读取钥匙串，已保存的 Key 保持不变。</source>
        <translation>未能讀取鑰匙圈，已儲存的 Key 保持不變。</translation>
    </message>
    <message>
        <source>保存到钥匙串失败，请确认钥匙串服务已运行并已解锁。</source>
        <translation>儲存到鑰匙圈失敗，請確認鑰匙圈服務已執行並已解鎖。</translation>
    </message>
    <message>
        <source>已保存到钥匙串；未能读取的空白项保持原样。</source>
        <translation>已儲存到鑰匙圈；未能讀取的空白項目保持原樣。</translation>
    </message>
    <message>
        <source>已保存到钥匙串</source>
        <translation>已儲存到鑰匙圈</translation>
    </message>
    <message>
        <source>在线引擎需要你自己的 API Key，文字会发送到对应服务商。</source>
        <translation>線上引擎需要你自己的 API Key，文字會傳送到對應服務商。</translation>
    </message>
    <message>
        <source>系统自带：完全离线，使用本机已安装的 Apertium 语言包，免费。</source>
        <translation>系統內建：完全離線，使用本機已安裝的 Apertium 語言套件，免費。</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>无法读取设置文件“%1”，更改未保存。</source>
        <translation>無法讀取設定檔案“%1”，更改未儲存。</translation>
    </message>
    <message>
        <source>设置文件无法读取，所有设置已恢复为默认值。原文件已保存为“%1”。</source>
        <translation>設定檔無法讀取，所有設定已恢復為預設值。原檔案已儲存為「%1」。</translation>
    </message>
    <message>
        <source>设置文件“%1”无法读取，暂时使用默认设置；该文件保持原样。</source>
        <translation>設定檔「%1」無法讀取，暫時使用預設設定；該檔案保持原樣。</translation>
    </message>
    <message>
        <source>设置内容太多，超过 %1 MB，无法保存。</source>
        <translation>設定內容太多，超過 %1 MB，無法儲存。</translation>
    </message>
</context>
<context>
    <name>WarningAlert</name>
    <message>
        <source>好</source>
        <translation>好</translation>
    </message>
</context>
<context>
    <name>X11ImageGrabber</name>
    <message>
        <source>截取的区域不在屏幕上。</source>
        <translation>擷取的區域不在螢幕上。</translation>
    </message>
    <message>
        <source>不支持这块屏幕的颜色格式。</source>
        <translation>不支援這塊螢幕的顏色格式。</translation>
    </message>
    <message>
        <source>X 服务器没有返回屏幕图像。</source>
        <translation>X 伺服器沒有返回螢幕影象。</translation>
    </message>
</context>
<context>
    <name>X11ScreenSource</name>
    <message>
        <source>与 X 服务器的连接已断开。</source>
        <translation>與 X 伺服器的連線已斷開。</translation>
    </message>
</context>
</TS>
