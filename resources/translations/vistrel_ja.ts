<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_CN">
<context>
    <name>AacFileEncoder</name>
    <message>
        <source>无法生成 M4A 文件：%1</source>
        <translation>M4A ファイルを作成できません：%1</translation>
    </message>
</context>
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>官网：</source>
        <translation>公式サイト：</translation>
    </message>
    <message>
        <source>联系邮箱：</source>
        <translation>お問い合わせ：</translation>
    </message>
    <message>
        <source>第三方组件与开源许可</source>
        <translation>サードパーティ製コンポーネントとオープンソースライセンス</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>OCR 在本地完成；选择在线翻译引擎时，仅识别出的文字会发送给对应服务商。截图本身不会离开你的电脑。</source>
        <translation>OCR はローカルで行われます。オンライン翻訳エンジンを選ぶと、認識されたテキストだけがそのサービスに送信されます。スクリーンショット自体がコンピュータから出ることはありません。</translation>
    </message>
    <message>
        <source>界面使用 Qt（LGPL-3.0）。各组件随发行版软件包以动态库提供，完整许可文本见 /usr/share/doc/&lt;软件包名&gt;/copyright。</source>
        <translation>インターフェースには Qt（LGPL-3.0）を使用しています。各コンポーネントはディストリビューションのパッケージの共有ライブラリとして提供され、ライセンス全文は /usr/share/doc/&lt;パッケージ名&gt;/copyright にあります。</translation>
    </message>
    <message>
        <source>WebP 编码使用 libwebp，遵循 BSD-3-Clause 许可：Copyright (c) 2010, Google Inc. All rights reserved. 完整许可文本见 /usr/share/doc/libwebp7/copyright。</source>
        <translation>WebP のエンコードには BSD-3-Clause ライセンスの libwebp を使用しています：Copyright (c) 2010, Google Inc. All rights reserved. ライセンス全文は /usr/share/doc/libwebp7/copyright にあります。</translation>
    </message>
    <message>
        <source>MP3 编码使用 LAME（libmp3lame），遵循 LGPL-2.0 许可，作为独立的动态库 libmp3lame.so.0 链接，可单独替换；完整许可文本见 /usr/share/doc/libmp3lame0/copyright，源代码可从 LAME 项目网站 lame.sourceforge.io 获取。</source>
        <translation>MP3 のエンコードには LGPL-2.0 ライセンスの LAME（libmp3lame）を使用しており、単独で差し替え可能な独立した共有ライブラリ libmp3lame.so.0 としてリンクしています。ライセンス全文は /usr/share/doc/libmp3lame0/copyright にあり、ソースコードは LAME プロジェクトのサイト lame.sourceforge.io から入手できます。</translation>
    </message>
    <message>
        <source>HEIC 编解码使用 libheif（LGPL-3.0）与 x265（GPL-2.0）；录屏使用 FFmpeg 的 libavcodec、libavformat 等库（LGPL-2.1 或更高版本，含 x264/x265 编码器时为 GPL-2.0 或更高版本）。</source>
        <translation>HEIC のエンコードとデコードには libheif（LGPL-3.0）と x265（GPL-2.0）を、画面収録には FFmpeg の libavcodec や libavformat などのライブラリ（LGPL-2.1 以降。x264/x265 エンコーダを含む場合は GPL-2.0 以降）を使用しています。</translation>
    </message>
    <message>
        <source>文字识别使用 Tesseract（Apache-2.0），人脸检测使用 OpenCV（Apache-2.0），离线翻译使用 Apertium（GPL-3.0，作为独立程序运行），Key 通过 QtKeychain（BSD-3-Clause）保存在系统钥匙串。</source>
        <translation>文字認識には Tesseract（Apache-2.0）、顔検出には OpenCV（Apache-2.0）、オフライン翻訳には Apertium（GPL-3.0、独立したプログラムとして実行）を使用し、キーは QtKeychain（BSD-3-Clause）でシステムのキーチェーンに保存されます。</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>本地截图、标注与 OCR 工具</source>
        <translation>ローカルのスクリーンショット・注釈・OCR ツール</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>私たちについて</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>无法开始录音，请检查麦克风权限。</source>
        <translation>録音を開始できません。マイクへのアクセスを確認してください。</translation>
    </message>
    <message>
        <source>录音没有生成文件。</source>
        <translation>録音ファイルが作成されませんでした。</translation>
    </message>
    <message>
        <source>无法写入录音文件（%1）</source>
        <translation>録音ファイルを書き込めません（%1）</translation>
    </message>
</context>
<context>
    <name>CanvasTextEditor</name>
    <message>
        <source>Ctrl+↩ 完成 · Esc 取消</source>
        <translation>Ctrl+↩ 完了 · Esc キャンセル</translation>
    </message>
</context>
<context>
    <name>CaptureController</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>秒後に撮影 · クリックでキャンセル</translation>
    </message>
    <message>
        <source>截图失败</source>
        <translation>スクリーンショットに失敗しました</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>スクリーンショットを保存</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>コピーに失敗しました</translation>
    </message>
    <message>
        <source>请先关闭这个窗口，再截图</source>
        <translation>先にこのウィンドウを閉じてからスクリーンショットを撮ってください</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>截图失败：%1</source>
        <translation>キャプチャに失敗しました: %1</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>対応するディスプレイが見つかりません。</translation>
    </message>
    <message>
        <source>没有找到可截取的窗口。</source>
        <translation>キャプチャできるウインドウが見つかりません。</translation>
    </message>
    <message>
        <source>截图超时，请检查屏幕录制权限后重试。</source>
        <translation>キャプチャがタイムアウトしました。画面収録の許可を確認してから再試行してください。</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>現在のセッションではスクリーンショットが許可されていません。ログイン画面で X11（Xorg）セッションを選ぶか、デスクトップのプライバシー設定で Vistrel を許可してから、アプリを再起動してください。</translation>
    </message>
</context>
<context>
    <name>CaptureHistoryStore</name>
    <message>
        <source>找不到存放截图历史的文件夹。</source>
        <translation>キャプチャ履歴を保存するフォルダが見つかりません。</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>画像データを作成できません</translation>
    </message>
    <message>
        <source>截图历史中有无法使用的记录，且无法另存，截图历史暂不更新。</source>
        <translation>キャプチャ履歴に使用できない記録があり、別に保存できなかったため、履歴は当面更新されません。</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>截图历史中有 %1 条记录无法使用，已另存到 %2；相关文件保留在原处：%3</source>
        <translation>キャプチャ履歴の %1 件の記録が使用できないため %2 に保存しました。関連ファイルは元の場所に残っています: %3</translation>
    </message>
    <message>
        <source>截图历史不可用：%1</source>
        <translation>キャプチャ履歴を使用できません: %1</translation>
    </message>
    <message>
        <source>无法打开截图历史的清单：%1</source>
        <translation>キャプチャ履歴の一覧を開けません：%1</translation>
    </message>
    <message>
        <source>无法读取截图历史，也无法另存其清单，截图历史暂不更新。</source>
        <translation>キャプチャ履歴を読み込めず、一覧を別に保存することもできません。履歴はしばらく更新されません。</translation>
    </message>
    <message>
        <source>无法读取截图历史的清单，已从图片文件重新列出 %1 张截图；原清单已保存为 %2。</source>
        <translation>キャプチャ履歴の一覧を読み込めないため、画像ファイルから %1 件を一覧に戻しました。元の一覧は %2 として保存しました。</translation>
    </message>
</context>
<context>
    <name>CaptureToolbarSettingsView</name>
    <message>
        <source>恢复默认</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>拖动调整顺序；开关控制显示；点击行尾的分割线可添加或移除分隔。所有按钮都可以隐藏，取消与完成仍可用 Esc / Return 触发。仅影响区域截图和截图后的内联工具条，独立编辑器不受影响。</source>
        <translation>ドラッグで並べ替え、スイッチで表示を切り替え、行末の区切り線をクリックして区切りを追加・削除します。すべてのボタンを隠せます。キャンセルと完了は Esc / Return で実行できます。範囲キャプチャとキャプチャ後のツールバーにだけ適用され、エディタウインドウには影響しません。</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>ColorChipButton</name>
    <message>
        <source>颜色</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>ColorGrid</name>
    <message>
        <source>自定义颜色…</source>
        <translation>カスタムカラー…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>多余的参数：%1</source>
        <translation>余分な引数：%1</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>不明なコマンド：%1</translation>
    </message>
    <message>
        <source>用法：vistrel [命令]
不带命令时启动 Vistrel；它已在运行时，命令交给正在运行的 Vistrel。

命令：
</source>
        <translation>使い方：vistrel [コマンド]
コマンドなしで Vistrel を起動します。既に起動している場合、コマンドは実行中の Vistrel に渡されます。

コマンド：
</translation>
    </message>
    <message>
        <source>显示版本</source>
        <translation>バージョンを表示</translation>
    </message>
    <message>
        <source>显示此帮助</source>
        <translation>このヘルプを表示</translation>
    </message>
    <message>
        <source>ocr 需要一个图片文件，或用 - 表示标准输入。</source>
        <translation>ocr には画像ファイル、または標準入力を表す - が必要です。</translation>
    </message>
    <message>
        <source>识别图片文件（- 为标准输入）中的文字</source>
        <translation>画像ファイル（- は標準入力）の文字を認識</translation>
    </message>
</context>
<context>
    <name>CommandLineAdaptor</name>
    <message>
        <source>只接受同一用户的请求。</source>
        <translation>同じユーザーからの要求だけを受け付けます。</translation>
    </message>
    <message>
        <source>命令行过长。</source>
        <translation>コマンドラインが長すぎます。</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>不明なコマンド：%1</translation>
    </message>
</context>
<context>
    <name>CountdownView</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>秒後に撮影 · クリックでキャンセル</translation>
    </message>
</context>
<context>
    <name>EditorTextRecognition</name>
    <message>
        <source>识别并翻译中…</source>
        <translation>認識して翻訳中…</translation>
    </message>
    <message>
        <source>识别中…</source>
        <translation>認識中…</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>認識に失敗しました</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>文字が見つかりません</translation>
    </message>
    <message>
        <source>没有可翻译的文字</source>
        <translation>翻訳できる文字がありません</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>クリップボードに画像がありません。</translation>
    </message>
    <message>
        <source>无法把图片放到剪贴板。</source>
        <translation>画像をクリップボードに置けませんでした。</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>コピーに失敗しました</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>没有可更新的贴图。</source>
        <translation>更新するピンがありません。</translation>
    </message>
    <message>
        <source>正在复制…</source>
        <translation>コピー中…</translation>
    </message>
    <message>
        <source>截图 %1</source>
        <translation>スクリーンショット %1</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>更多分类</source>
        <translation>その他のカテゴリ</translation>
    </message>
    <message>
        <source>笑脸</source>
        <translation>スマイリー</translation>
    </message>
    <message>
        <source>人物</source>
        <translation>人々</translation>
    </message>
    <message>
        <source>动物</source>
        <translation>動物</translation>
    </message>
    <message>
        <source>美食</source>
        <translation>食べ物</translation>
    </message>
    <message>
        <source>活动</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>出行</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>もの</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>旗帜</source>
        <translation>旗</translation>
    </message>
</context>
<context>
    <name>EntryPoint</name>
    <message>
        <source>vistrel：已中断。</source>
        <translation>vistrel：中断しました。</translation>
    </message>
    <message>
        <source>vistrel：无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>vistrel：実行中の Vistrel に接続できません：起動と終了を繰り返しています。</translation>
    </message>
    <message>
        <source>vistrel：找不到图形显示（DISPLAY 未设置），请在桌面会话中启动。</source>
        <translation>vistrel：グラフィカルディスプレイが見つかりません（DISPLAY が未設定）。デスクトップセッションで起動してください。</translation>
    </message>
    <message>
        <source>vistrel：无法载入程序库，请重新安装 Vistrel：%1</source>
        <translation>vistrel：プログラムライブラリを読み込めません。Vistrel を再インストールしてください：%1</translation>
    </message>
    <message>
        <source>vistrel：正在运行的 Vistrel 没有响应。</source>
        <translation>vistrel：実行中の Vistrel が応答しません。</translation>
    </message>
    <message>
        <source>设置已重置</source>
        <translation>設定がリセットされました</translation>
    </message>
</context>
<context>
    <name>FileMove</name>
    <message>
        <source>目标文件已存在。</source>
        <translation>保存先のファイルは既に存在します。</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>跟随系统</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>开机启动</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>保存到剪贴板</source>
        <translation>クリップボードに保存</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>ローカルに保存</translation>
    </message>
    <message>
        <source>回车键默认动作</source>
        <translation>Return キーの動作</translation>
    </message>
    <message>
        <source>保存到文件</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>保存到剪贴板与文件</source>
        <translation>クリップボードとファイルに保存</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>テキストを認識</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>認識して翻訳</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>何もしない</translation>
    </message>
    <message>
        <source>双击动作</source>
        <translation>ダブルクリック時の動作</translation>
    </message>
    <message>
        <source>截图完成时播放声音</source>
        <translation>キャプチャ完了時にサウンドを再生</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>最近のキャプチャ</translation>
    </message>
    <message>
        <source>保留数量</source>
        <translation>保持する数</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>最近のキャプチャを消去</translation>
    </message>
    <message>
        <source>截图完成后自动在本机保存一份副本，误覆盖剪贴板也能从托盘菜单找回。</source>
        <translation>キャプチャのたびにこのコンピュータにコピーを残すので、クリップボードを上書きしてもトレイメニューから取り戻せます。</translation>
    </message>
    <message>
        <source>Pin 窗口</source>
        <translation>ピンウインドウ</translation>
    </message>
    <message>
        <source>Pin 后关闭编辑器</source>
        <translation>ピン留め後にエディタを閉じる</translation>
    </message>
    <message>
        <source>Pin 窗口始终置顶</source>
        <translation>ピンウインドウを常に最前面に表示</translation>
    </message>
    <message>
        <source>已关闭 Pin 保留数量</source>
        <translation>閉じたピンの保持数</translation>
    </message>
    <message>
        <source>仅自动清理最旧的已关闭图片，打开的 Pin 不受影响。原图按需读取，以减少内存占用。</source>
        <translation>自動で削除されるのは最も古い閉じた画像だけで、開いているピンには影響しません。元画像は必要なときに読み込み、メモリ使用量を抑えます。</translation>
    </message>
    <message>
        <source>单击可继续编辑，拖动可移动，滚轮可缩放，双击可关闭；关闭后可从 Pin 图库恢复。</source>
        <translation>クリックで再編集、ドラッグで移動、スクロールで拡大縮小、ダブルクリックで閉じます。閉じたピンはピンライブラリから復元できます。</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>未許可</translation>
    </message>
    <message>
        <source>屏幕录制权限</source>
        <translation>画面収録の許可</translation>
    </message>
    <message>
        <source>在 X11 桌面中，截图与录屏无需单独授权；Wayland 会话暂不支持截图。</source>
        <translation>X11 デスクトップでは画面のキャプチャや収録に個別の許可は不要です。Wayland セッションにはまだ対応していません。</translation>
    </message>
    <message>
        <source>需要重新启动 App 生效</source>
        <translation>再起動すると反映されます</translation>
    </message>
    <message>
        <source>语言设置会在重新启动后生效。</source>
        <translation>言語の設定は再起動後に反映されます。</translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>重启失败</source>
        <translation>再起動に失敗しました</translation>
    </message>
    <message>
        <source>请手动退出并重新打开 Vistrel。</source>
        <translation>Vistrel を手動で終了してから開き直してください。</translation>
    </message>
    <message>
        <source>语言设置未能保存，重新启动后仍会使用原来的语言。</source>
        <translation>言語設定を保存できませんでした。再起動しても以前の言語のままです。</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>実行中の Vistrel に接続できません: 起動と終了を繰り返しています。</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 在 %1 秒内没有响应，可能正忙或已卡住。请稍后再试，或结束它后重新启动。</source>
        <translation>実行中の Vistrel が %1 秒以内に応答しませんでした。処理中か停止している可能性があります。しばらくしてから再試行するか、終了して Vistrel を起動し直してください。</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 没有响应。请结束它后重新启动。</source>
        <translation>実行中の Vistrel が応答しません。終了して Vistrel を起動し直してください。</translation>
    </message>
</context>
<context>
    <name>HandedImage</name>
    <message>
        <source>未在所选内容中找到图片。</source>
        <translation>選択した内容に画像が見つかりません。</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>画像が大きすぎるため（%1 MB 超）認識できません。</translation>
    </message>
    <message>
        <source>图片的像素过多，无法识别。</source>
        <translation>画像のピクセル数が多すぎるため認識できません。</translation>
    </message>
</context>
<context>
    <name>HotKeyAction</name>
    <message>
        <source>区域截图</source>
        <translation>範囲キャプチャ</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>ウインドウキャプチャ</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>全画面キャプチャ</translation>
    </message>
    <message>
        <source>延迟截图（最前置窗口）</source>
        <translation>遅延キャプチャ（最前面のウインドウ）</translation>
    </message>
    <message>
        <source>延迟截图（全屏）</source>
        <translation>遅延キャプチャ（全画面）</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（全屏）</source>
        <translation>画面収録の開始 / 終了（全画面）</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（区域）</source>
        <translation>画面収録の開始 / 終了（範囲）</translation>
    </message>
    <message>
        <source>开始 / 结束录音</source>
        <translation>録音の開始 / 終了</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>テキストを認識</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>認識して翻訳</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>画面にピン留め</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>打开设置</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>从剪贴板标注</source>
        <translation>クリップボードから注釈</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>截图</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>収録</translation>
    </message>
    <message>
        <source>编辑器</source>
        <translation>エディタ</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>截图快捷键</source>
        <translation>スクリーンショットのショートカット</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>収録のショートカット</translation>
    </message>
    <message>
        <source>编辑器快捷键</source>
        <translation>エディタのショートカット</translation>
    </message>
    <message>
        <source>恢复当前页默认快捷键</source>
        <translation>このページの既定のショートカットに戻す</translation>
    </message>
    <message>
        <source>点击快捷键后按下新的组合键即可修改；按 Backspace 或 Delete 清除快捷键。编辑器快捷键仅在本程序的编辑窗口中生效。</source>
        <translation>ショートカットをクリックして新しい組み合わせを押すと変更できます。Backspace または Delete で消去します。エディタのショートカットはこのプログラムの編集ウインドウでのみ有効です。</translation>
    </message>
    <message>
        <source>已被占用</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>此快捷键已被其他程序占用，未能注册为全局快捷键。</source>
        <translation>このショートカットは他のプログラムが使用中のため、グローバルショートカットとして登録できませんでした。</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>デフォルトに戻す</translation>
    </message>
</context>
<context>
    <name>ImageExportError</name>
    <message>
        <source>无法导出 %1 格式</source>
        <translation>%1 形式で書き出せません</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>画像データを作成できません</translation>
    </message>
    <message>
        <source>当前系统不支持导出 WebP，请改用 PNG、JPEG、HEIC 或 PDF。</source>
        <translation>このシステムは WebP の書き出しに対応していません。PNG、JPEG、HEIC または PDF を使用してください。</translation>
    </message>
    <message>
        <source>WebP 编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>WebP エンコーダーを読み込めません。%1 パッケージをインストールしてから再試行してください（%2）</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>无法读取这个 HEIC 图片。</source>
        <translation>この HEIC 画像を読み込めません。</translation>
    </message>
    <message>
        <source>图片太大，无法打开。</source>
        <translation>画像が大きすぎて開けません。</translation>
    </message>
    <message>
        <source>无法读取这个图片。</source>
        <translation>この画像を読み込めません。</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。</source>
        <translation>ファイル「%1」を開けません。</translation>
    </message>
    <message>
        <source>HEIC 编解码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>HEIC コーデックを読み込めません。%1 パッケージをインストールしてから再試行してください（%2）</translation>
    </message>
</context>
<context>
    <name>InlineCaptureEditorController</name>
    <message>
        <source>保存…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
</context>
<context>
    <name>Intent</name>
    <message>
        <source>区域截图</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>ウインドウをキャプチャ</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>全画面をキャプチャ</translation>
    </message>
    <message>
        <source>识别剪贴板文字</source>
        <translation>クリップボードの文字を認識</translation>
    </message>
    <message>
        <source>开始录屏</source>
        <translation>画面収録を開始</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>画面収録を停止</translation>
    </message>
</context>
<context>
    <name>IntentRunner</name>
    <message>
        <source>Vistrel 尚未准备好，请先打开一次 App。</source>
        <translation>Vistrel はまだ準備ができていません。先にアプリを一度開いてください。</translation>
    </message>
    <message>
        <source>截图正在进行中，没有开始新的截图。</source>
        <translation>スクリーンショットを撮影中のため、新しい撮影は開始しませんでした。</translation>
    </message>
    <message>
        <source>已取消截图倒计时，没有开始新的截图。</source>
        <translation>スクリーンショットのカウントダウンを取り消しました。新しい撮影は開始していません。</translation>
    </message>
    <message>
        <source>已开始窗口截图。</source>
        <translation>ウインドウのキャプチャを開始しました。</translation>
    </message>
    <message>
        <source>已开始全屏截图。</source>
        <translation>全画面のキャプチャを開始しました。</translation>
    </message>
    <message>
        <source>已开始区域截图。</source>
        <translation>範囲のキャプチャを開始しました。</translation>
    </message>
    <message>
        <source>已有录制正在进行。</source>
        <translation>既に録画中です。</translation>
    </message>
    <message>
        <source>正在选择录制区域，没有开始新的录屏。</source>
        <translation>録画範囲を選択中のため、新しい録画は開始しませんでした。</translation>
    </message>
    <message>
        <source>已取消录屏倒计时，没有开始录屏。</source>
        <translation>録画のカウントダウンを取り消しました。録画は開始していません。</translation>
    </message>
    <message>
        <source>已开始录屏。</source>
        <translation>画面収録を開始しました。</translation>
    </message>
    <message>
        <source>当前没有正在进行的录制。</source>
        <translation>現在録画していません。</translation>
    </message>
    <message>
        <source>已停止录屏。</source>
        <translation>画面収録を停止しました。</translation>
    </message>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>クリップボードに画像がありません。</translation>
    </message>
    <message>
        <source>未识别到文字。</source>
        <translation>文字が見つかりませんでした。</translation>
    </message>
    <message>
        <source>已识别文字并复制到剪贴板。</source>
        <translation>文字を認識してクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>已开始延迟窗口截图。</source>
        <translation>遅延ウインドウキャプチャを開始しました。</translation>
    </message>
    <message>
        <source>已开始延迟全屏截图。</source>
        <translation>遅延フルスクリーンキャプチャを開始しました。</translation>
    </message>
    <message>
        <source>已在编辑器中打开剪贴板图片。</source>
        <translation>クリップボードの画像をエディタで開きました。</translation>
    </message>
</context>
<context>
    <name>KeptRecordingMessage</name>
    <message>
        <source>录制文件没有保存</source>
        <translation>録画ファイルは保存されていません</translation>
    </message>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>録画ファイルは次の場所に残っています：%1</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>无法关闭登录时启动：%1</source>
        <translation>ログイン時の起動をオフにできません：%1</translation>
    </message>
    <message>
        <source>无法开启登录时启动：找不到程序的路径。</source>
        <translation>ログイン時の起動をオンにできません：プログラムの場所が見つかりません。</translation>
    </message>
    <message>
        <source>无法开启登录时启动：%1</source>
        <translation>ログイン時の起動をオンにできません：%1</translation>
    </message>
</context>
<context>
    <name>LeftoverRecordings</name>
    <message>
        <source>上次有录制没有保存完</source>
        <translation>前回の録画が保存されていませんでした</translation>
    </message>
    <message>
        <source>找不到文件夹“%1”</source>
        <translation>フォルダ「%1」が見つかりません</translation>
    </message>
    <message>
        <source>已保存到：
%1</source>
        <translation>保存先：
%1</translation>
    </message>
    <message>
        <source>无法移动，仍保存在：
%1</source>
        <translation>移動できず、次の場所に残っています：
%1</translation>
    </message>
    <message>
        <source>没有保存的录制仍保存在：
%1</source>
        <translation>保存されていない録画は次の場所に残っています：
%1</translation>
    </message>
    <message>
        <source>有录制文件没有保存</source>
        <translation>保存されていない録画があります</translation>
    </message>
</context>
<context>
    <name>MP3Encoder</name>
    <message>
        <source>无法读取录音数据，MP3 编码未完成。</source>
        <translation>録音データを読み込めず、MP3 のエンコードを完了できませんでした。</translation>
    </message>
    <message>
        <source>MP3 编码器初始化失败。</source>
        <translation>MP3 エンコーダーを初期化できませんでした。</translation>
    </message>
    <message>
        <source>无法写入 MP3 文件。</source>
        <translation>MP3 ファイルを書き込めません。</translation>
    </message>
</context>
<context>
    <name>MenuBarController</name>
    <message>
        <source>区域截图</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>ウインドウをキャプチャ</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>全画面をキャプチャ</translation>
    </message>
    <message>
        <source>延迟截图</source>
        <translation>遅延キャプチャ</translation>
    </message>
    <message>
        <source>最前置窗口</source>
        <translation>最前面のウインドウ</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>延迟时长</source>
        <translation>遅延時間</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>録画・録音</translation>
    </message>
    <message>
        <source>延迟录制</source>
        <translation>遅延録画・録音</translation>
    </message>
    <message>
        <source>全屏录屏</source>
        <translation>全画面を録画</translation>
    </message>
    <message>
        <source>区域录屏</source>
        <translation>範囲を録画</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>打开图片…</source>
        <translation>画像を開く…</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>クリップボードから開く</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>最近のキャプチャ</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Pin ライブラリ</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>支援する</translation>
    </message>
    <message>
        <source>退出 %1</source>
        <translation>%1 を終了</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>开始录屏（全屏）</source>
        <translation>録画を開始（全画面）</translation>
    </message>
    <message>
        <source>开始录屏（区域）</source>
        <translation>録画を開始（範囲）</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>録音を停止</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>録音を開始</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>開けませんでした</translation>
    </message>
</context>
<context>
    <name>MenuBarTray</name>
    <message>
        <source>%1 — 截图与标注</source>
        <translation>%1 — キャプチャと注釈</translation>
    </message>
    <message>
        <source>%1 正在运行，但没有系统托盘</source>
        <translation>%1 は実行中ですが、システムトレイがありません</translation>
    </message>
    <message>
        <source>这个桌面没有显示托盘图标的地方，所以看不到 %1 的菜单。快捷键和命令行照常可用；在终端运行 vistrel settings 可以打开设置。</source>
        <translation>このデスクトップにはトレイアイコンを表示する場所がないため、%1 のメニューは表示されません。ショートカットとコマンドラインは通常どおり使えます。設定を開くには端末で vistrel settings を実行してください。</translation>
    </message>
</context>
<context>
    <name>ModernToolbar</name>
    <message>
        <source>选择</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>絵文字</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>ローカルに保存</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>画面にピン留め</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>テキストを認識</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>認識して翻訳</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>左に 90° 回転</translation>
    </message>
    <message>
        <source>向右旋转 90°</source>
        <translation>右に 90° 回転</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>ウインドウに合わせる</translation>
    </message>
    <message>
        <source>选择标注（绘制时按住 Ctrl 点击也可选中；按住 Ctrl+Shift 拖动可把图片拖到其他程序）</source>
        <translation>注釈を選択（描画中は Ctrl+クリックでも選択できます。Ctrl+Shift を押したままドラッグすると画像を他のアプリへドラッグできます）</translation>
    </message>
</context>
<context>
    <name>MosaicFilter</name>
    <message>
        <source>马赛克无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>モザイクを読み込めません。%1 パッケージをインストールしてから再試行してください（%2）</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>无法创建影片文件（%1）</source>
        <translation>動画ファイルを作成できません（%1）</translation>
    </message>
    <message>
        <source>无法打开视频编码器（%1）</source>
        <translation>ビデオエンコーダを開けません（%1）</translation>
    </message>
    <message>
        <source>无法打开音频编码器（%1）</source>
        <translation>オーディオエンコーダを開けません（%1）</translation>
    </message>
    <message>
        <source>无法写入影片文件（%1）</source>
        <translation>動画ファイルに書き込めません（%1）</translation>
    </message>
    <message>
        <source>编码失败（%1）</source>
        <translation>エンコードに失敗しました（%1）</translation>
    </message>
    <message>
        <source>无法转换画面（%1）</source>
        <translation>フレームを変換できません（%1）</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>文字识别引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>文字認識エンジンを読み込めません。%1 パッケージをインストールしてから再試行してください（%2）</translation>
    </message>
    <message>
        <source>文字识别失败。</source>
        <translation>文字認識に失敗しました。</translation>
    </message>
    <message>
        <source>文字识别引擎无法启动：缺少中文或英文识别数据，请安装 tesseract-ocr-chi-sim 和 tesseract-ocr-eng 软件包后重试</source>
        <translation>文字認識エンジンを起動できません：中国語または英語の認識データがありません。tesseract-ocr-chi-sim と tesseract-ocr-eng パッケージをインストールしてから再試行してください</translation>
    </message>
</context>
<context>
    <name>OCRSidebarModel</name>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>翻訳サービスから結果が返りませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>コピーする内容がありません</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>コピーに失敗しました</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>訳文をコピーしました</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>原文をコピーしました</translation>
    </message>
</context>
<context>
    <name>OCRSidebarView</name>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>認識結果</translation>
    </message>
    <message>
        <source>保留排版</source>
        <translation>レイアウトを保持</translation>
    </message>
    <message>
        <source>重排段落</source>
        <translation>段落を整形</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 文字</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>文字が見つかりません</translation>
    </message>
    <message>
        <source>显示原文</source>
        <translation>原文を表示</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>翻訳元</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>翻訳先</translation>
    </message>
</context>
<context>
    <name>OfflineTranslation</name>
    <message>
        <source>离线翻译中断，请重试。</source>
        <translation>オフライン翻訳が中断されました。再試行してください。</translation>
    </message>
    <message>
        <source>尚未安装这对语言的离线翻译包。请安装 %1 后重试。</source>
        <translation>この言語ペアのオフライン翻訳パッケージがインストールされていません。%1 をインストールしてから再試行してください。</translation>
    </message>
    <message>
        <source>退出码 %1</source>
        <translation>終了コード %1</translation>
    </message>
    <message>
        <source>离线翻译失败：Apertium 的 %1 翻译出错（%2）。请重新安装这对语言的 Apertium 语言包后重试。</source>
        <translation>オフライン翻訳に失敗しました：Apertium の %1 翻訳でエラーが発生しました（%2）。この言語ペアの Apertium 言語パッケージを再インストールしてから再試行してください。</translation>
    </message>
    <message>
        <source>找不到离线翻译程序 %1。请安装 apertium 软件包，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>オフライン翻訳プログラム %1 が見つかりません。apertium パッケージをインストールするか、設定 › 翻訳 でオンライン翻訳エンジンを選んでください。</translation>
    </message>
    <message>
        <source>离线翻译不能把%1译成%2。请换一个目标语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>オフライン翻訳では %1 を %2 に翻訳できません。別の翻訳先言語を選ぶか、設定 › 翻訳 でオンライン翻訳エンジンを選んでください。</translation>
    </message>
</context>
<context>
    <name>PinImageView</name>
    <message>
        <source>单击编辑，拖动移动，滚轮缩放，双击关闭</source>
        <translation>クリックで編集、ドラッグで移動、ホイールで拡大縮小、ダブルクリックで閉じる</translation>
    </message>
</context>
<context>
    <name>PinLibraryCardDelegate</name>
    <message>
        <source>显示</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>PinLibraryController</name>
    <message>
        <source>Pin 图库</source>
        <translation>ピンライブラリ</translation>
    </message>
    <message>
        <source>暂无 Pin 图片，截图后点击“图钉”即可添加。</source>
        <translation>ピン留めした画像はまだありません。スクリーンショットを撮って「ピン」をクリックすると追加されます。</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>すべてのピンを閉じる</translation>
    </message>
    <message>
        <source>%1 张 Pin 图片，%2 个已打开</source>
        <translation>ピン画像 %1 枚、%2 枚を表示中</translation>
    </message>
</context>
<context>
    <name>PinLibraryStore</name>
    <message>
        <source>找不到 Pin 图片，可能已被删除。</source>
        <translation>ピン画像が見つかりません。削除された可能性があります。</translation>
    </message>
    <message>
        <source>无法读取 Pin 图片。</source>
        <translation>ピン画像を読み込めません。</translation>
    </message>
    <message>
        <source>Pin 图库需要注意</source>
        <translation>Pin ライブラリの確認が必要です</translation>
    </message>
    <message>
        <source>Pin 图库的清单不见了，已从图片文件重新列出 %1 个 Pin。</source>
        <translation>Pin ライブラリの一覧が見つからないため、画像ファイルから %1 個の Pin を一覧に戻しました。</translation>
    </message>
    <message>
        <source>无法打开 Pin 图库的清单“%1”：%2。在它能被读取之前，Pin 图库不会更新。</source>
        <translation>Pin ライブラリの一覧「%1」を開けません：%2。読み込めるようになるまで Pin ライブラリは更新されません。</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，且无法另存（%2）。在此之前，Pin 图库不会更新。</source>
        <translation>Pin ライブラリに使用できない記録が %1 件あり、別に保存できません（%2）。保存できるまで Pin ライブラリは更新されません。</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，已另存到“%2”；相关图片保留在原处。</source>
        <translation>Pin ライブラリに使用できない記録が %1 件あったため「%2」に保存しました。画像はそのまま残っています。</translation>
    </message>
    <message>
        <source>Pin 图库的清单“%1”无法读取，也无法另存。在此之前，Pin 图库不会更新。</source>
        <translation>Pin ライブラリの一覧「%1」を読み込めず、別に保存することもできません。それまで Pin ライブラリは更新されません。</translation>
    </message>
    <message>
        <source>Pin 图库的清单无法读取，已从图片文件重新列出 %1 个 Pin；原清单已保存为“%2”。</source>
        <translation>Pin ライブラリの一覧を読み込めないため、画像ファイルから %1 個の Pin を一覧に戻しました。元の一覧は「%2」として保存しました。</translation>
    </message>
</context>
<context>
    <name>PinWindowController</name>
    <message>
        <source>复制</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>ピンライブラリ</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>すべてのピンを閉じる</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Pin 操作失败</source>
        <translation>ピン留めに失敗しました</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>保存に失敗しました</translation>
    </message>
</context>
<context>
    <name>PrivacyReview</name>
    <message>
        <source>人脸</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>携帯電話番号</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>银行卡号</source>
        <translation>銀行カード番号</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>身分証番号</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewController</name>
    <message>
        <source>隐私检查中…</source>
        <translation>プライバシーを確認中…</translation>
    </message>
    <message>
        <source>隐私检查</source>
        <translation>プライバシーチェック</translation>
    </message>
    <message>
        <source>图片已改变（裁剪或旋转），这些位置不再对应，请重新检查。</source>
        <translation>画像が変更されました（切り抜きまたは回転）。位置が一致しないため、もう一度確認してください。</translation>
    </message>
    <message>
        <source>未检查人脸：%1</source>
        <translation>顔は確認されていません：%1</translation>
    </message>
    <message>
        <source>未检查文字：%1</source>
        <translation>文字は確認されていません：%1</translation>
    </message>
    <message>
        <source>隐私检查失败</source>
        <translation>プライバシーチェックに失敗しました</translation>
    </message>
    <message>
        <source>未发现可能敏感的信息</source>
        <translation>機密の可能性がある情報は見つかりませんでした</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewView</name>
    <message>
        <source>隐私检查</source>
        <translation>プライバシーチェック</translation>
    </message>
    <message>
        <source>发现 %1 处可能敏感的信息，勾选后一键打码。</source>
        <translation>機密の可能性がある情報が %1 件見つかりました。チェックして一括でモザイクをかけられます。</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>全部打码</source>
        <translation>すべてモザイク</translation>
    </message>
    <message>
        <source>只打码选中（%1）</source>
        <translation>選択した項目のみ（%1）</translation>
    </message>
</context>
<context>
    <name>PrivacyScanner</name>
    <message>
        <source>找不到人脸识别模型（opencv-data）</source>
        <translation>顔検出モデルが見つかりません（opencv-data）</translation>
    </message>
    <message>
        <source>人脸</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>隐私检查引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>プライバシーチェックエンジンを読み込めません。%1 パッケージをインストールしてから再試行してください（%2）</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>无法访问文件夹：%1</source>
        <translation>フォルダにアクセスできません：%1</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”：%2</source>
        <translation>フォルダ「%1」を作成できません：%2</translation>
    </message>
    <message>
        <source>“%1”不是文件夹。</source>
        <translation>「%1」はフォルダではありません。</translation>
    </message>
    <message>
        <source>文件夹“%1”属于其他用户。</source>
        <translation>フォルダ「%1」は別のユーザーのものです。</translation>
    </message>
    <message>
        <source>文件夹“%1”允许其他用户访问。</source>
        <translation>フォルダ「%1」は他のユーザーもアクセスできます。</translation>
    </message>
    <message>
        <source>“%1”不是普通文件，没有写入。</source>
        <translation>「%1」は通常のファイルではないため、書き込みませんでした。</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>「%1」に書き込めません：%2</translation>
    </message>
</context>
<context>
    <name>PulseSoundCapture</name>
    <message>
        <source>无法连接声音服务器。</source>
        <translation>サウンドサーバーに接続できません。</translation>
    </message>
    <message>
        <source>无法录制系统声音。</source>
        <translation>システムサウンドを録音できません。</translation>
    </message>
    <message>
        <source>无法录制麦克风。</source>
        <translation>マイクを録音できません。</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>颜色</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>RecentCapturesMenu</name>
    <message>
        <source>暂无最近截图</source>
        <translation>最近のキャプチャはありません</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>最近のキャプチャを消去</translation>
    </message>
    <message>
        <source>重新复制</source>
        <translation>もう一度コピー</translation>
    </message>
    <message>
        <source>在编辑器中打开</source>
        <translation>エディタで開く</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>画面にピン留め</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
</context>
<context>
    <name>RecorderError</name>
    <message>
        <source>录制已在进行中。</source>
        <translation>すでに収録中です。</translation>
    </message>
    <message>
        <source>没有采集到画面，录制未生成文件。</source>
        <translation>フレームが取得されなかったため、収録ファイルは作成されませんでした。</translation>
    </message>
</context>
<context>
    <name>RecorderProcess</name>
    <message>
        <source>录制进程意外结束，录制已中断。已保留中断前录下的内容。</source>
        <translation>録画プロセスが予期せず終了したため、録画が中断されました。中断前までに録画された内容は保存されています。</translation>
    </message>
    <message>
        <source>无法启动录制进程：%1</source>
        <translation>録画プロセスを開始できませんでした：%1</translation>
    </message>
    <message>
        <source>录制进程意外结束，录制已中断。中断前还没有录下任何内容。</source>
        <translation>録画プロセスが予期せず終了したため、録画が中断されました。中断前にはまだ何も録画されていませんでした。</translation>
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
        <translation>再開</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>RecordingController</name>
    <message>
        <source>秒后开始录制 · 点击取消</source>
        <translation>秒後に録画開始 · クリックでキャンセル</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>対応するディスプレイが見つかりません。</translation>
    </message>
    <message>
        <source>麦克风未授权，本次仅录制系统声音</source>
        <translation>マイクが許可されていないため、今回はシステム音のみ録音します</translation>
    </message>
    <message>
        <source>正在生成录音文件…</source>
        <translation>録音ファイルを作成中…</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>録画に失敗しました</translation>
    </message>
    <message>
        <source>已保存录制文件</source>
        <translation>録画ファイルを保存しました</translation>
    </message>
    <message>
        <source>需要麦克风权限</source>
        <translation>マイクへのアクセスが必要です</translation>
    </message>
    <message>
        <source>找不到可录音的麦克风。请在声音设置中选择输入设备后重试。</source>
        <translation>録音できるマイクが見つかりません。サウンド設定で入力デバイスを選んでから再試行してください。</translation>
    </message>
    <message>
        <source>已保存录制文件，但电脑太忙，丢失了 %1% 的画面</source>
        <translation>録画を保存しましたが、コンピュータが混み合っていたため %1% のフレームが失われました</translation>
    </message>
    <message>
        <source>正在开始录制…</source>
        <translation>録画を開始しています…</translation>
    </message>
    <message>
        <source>找不到可用的麦克风，本次录制没有声音</source>
        <translation>使用できるマイクがないため、この録画には音声がありません</translation>
    </message>
    <message>
        <source>无法连接声音服务，本次录制没有声音</source>
        <translation>サウンドサーバーに接続できないため、この録画には音声がありません</translation>
    </message>
    <message>
        <source>截图进行中，请先完成或取消截图再录制</source>
        <translation>スクリーンショットの撮影中です。完了またはキャンセルしてから録画してください。</translation>
    </message>
</context>
<context>
    <name>RecordingDelivery</name>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>録画ファイルは次の場所に残っています：%1</translation>
    </message>
    <message>
        <source>已录制的部分已保存到：%1</source>
        <translation>録画済みの部分を次の場所に保存しました：%1</translation>
    </message>
    <message>
        <source>无法保存到“%1”：%2
请另选保存位置。</source>
        <translation>「%1」に保存できません：%2
別の保存先を選んでください。</translation>
    </message>
    <message>
        <source>保存录制</source>
        <translation>録画を保存</translation>
    </message>
    <message>
        <source>无法保存录制文件</source>
        <translation>録画ファイルを保存できません</translation>
    </message>
    <message>
        <source>无法打开所在文件夹</source>
        <translation>保存先フォルダを開けません</translation>
    </message>
    <message>
        <source>没有文件管理器响应。文件所在的文件夹：%1</source>
        <translation>ファイルマネージャーが応答しませんでした。ファイルのフォルダ：%1</translation>
    </message>
    <message>
        <source>无法打开录制文件</source>
        <translation>録画ファイルを開けません</translation>
    </message>
    <message>
        <source>没有应用程序能打开这个文件。文件保存在：%1</source>
        <translation>このファイルを開けるアプリケーションがありません。ファイルの保存場所：%1</translation>
    </message>
</context>
<context>
    <name>RecordingEngine</name>
    <message>
        <source>录制编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>録画エンコーダーを読み込めません。%1 パッケージをインストールしてから再試行してください（%2）</translation>
    </message>
</context>
<context>
    <name>RecordingRegionView</name>
    <message>
        <source>拖动选择录屏区域 · Esc 取消</source>
        <translation>ドラッグで録画範囲を選択 · Esc でキャンセル</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsView</name>
    <message>
        <source>录屏声音</source>
        <translation>画面収録の音声</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>システムの音声を収録</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>マイクを収録</translation>
    </message>
    <message>
        <source>录屏默认保存为 MP4（H.264），录音格式可在下方选择，输出目录可在「保存」页分别设置。</source>
        <translation>画面収録は既定で MP4（H.264）として保存されます。録音形式は下で選べ、出力先フォルダは「保存」ページで個別に設定できます。</translation>
    </message>
    <message>
        <source>录制流程</source>
        <translation>収録の流れ</translation>
    </message>
    <message>
        <source>立即开始</source>
        <translation>すぐに開始</translation>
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
        <translation>開始の遅延</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>何もしない</translation>
    </message>
    <message>
        <source>自动播放</source>
        <translation>自動再生</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>录制完成后</source>
        <translation>収録終了後</translation>
    </message>
    <message>
        <source>延迟开始会显示倒计时，倒计时期间再按一次录制快捷键或点击倒计时即可取消。“自动播放”会用系统默认播放器打开录制文件。</source>
        <translation>遅延開始ではカウントダウンが表示され、その間にもう一度収録のショートカットを押すかカウントダウンをクリックすると取り消せます。「自動再生」は収録ファイルを既定のプレーヤーで開きます。</translation>
    </message>
    <message>
        <source>录屏格式</source>
        <translation>画面収録の形式</translation>
    </message>
    <message>
        <source>H.264（兼容性最好）</source>
        <translation>H.264（互換性が最も高い）</translation>
    </message>
    <message>
        <source>H.265 / HEVC（体积更小）</source>
        <translation>H.265 / HEVC（ファイルが小さい）</translation>
    </message>
    <message>
        <source>视频编码</source>
        <translation>ビデオコーデック</translation>
    </message>
    <message>
        <source>容器格式</source>
        <translation>コンテナ形式</translation>
    </message>
    <message>
        <source>H.265 体积更小，但旧版播放器或部分网站可能不支持；系统不支持时会自动回退到 H.264。音频固定为 AAC。</source>
        <translation>H.265 はファイルが小さくなりますが、古いプレーヤーや一部のサイトでは再生できないことがあります。使えない場合は自動的に H.264 になります。音声は常に AAC です。</translation>
    </message>
    <message>
        <source>录音格式</source>
        <translation>録音形式</translation>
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
        <translation>MP3 は LAME エンコーダ（libmp3lame）で作成され、互換性が高くなります。M4A（AAC）は FFmpeg の AAC エンコーダで作成され、ファイルが小さくなります。</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>マイクの状態</translation>
    </message>
    <message>
        <source>打开声音设置</source>
        <translation>サウンド設定を開く</translation>
    </message>
    <message>
        <source>重新检测麦克风</source>
        <translation>マイクを再確認</translation>
    </message>
    <message>
        <source>Linux 不需要为麦克风单独授权：录音使用声音服务（PulseAudio 或 PipeWire）的默认输入设备，可在系统的声音设置中选择。</source>
        <translation>Linux ではマイクの許可は不要です。録音にはサウンドサーバー（PulseAudio または PipeWire）の既定の入力デバイスが使われ、システムのサウンド設定で選べます。</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>収録のショートカット</translation>
    </message>
    <message>
        <source>检测中…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>可用</source>
        <translation>使用可能</translation>
    </message>
    <message>
        <source>未找到可用的麦克风</source>
        <translation>使用できるマイクが見つかりません</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>录屏（全屏）%1 · 录屏（区域）%2 · 录音 %3</source>
        <translation>画面収録（全画面）%1 · 画面収録（範囲）%2 · 録音 %3</translation>
    </message>
</context>
<context>
    <name>SaveSettingsView</name>
    <message>
        <source>截图保存目录</source>
        <translation>スクリーンショットの保存先</translation>
    </message>
    <message>
        <source>录屏保存目录</source>
        <translation>画面収録の保存先</translation>
    </message>
    <message>
        <source>录音保存目录</source>
        <translation>録音の保存先</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>アプリ名</translation>
    </message>
    <message>
        <source>文件扩展名</source>
        <translation>ファイル拡張子</translation>
    </message>
    <message>
        <source>日期（年-月-日）</source>
        <translation>日付（年-月-日）</translation>
    </message>
    <message>
        <source>时间（时分秒）</source>
        <translation>時刻（時分秒）</translation>
    </message>
    <message>
        <source>四位年份</source>
        <translation>年（4 桁）</translation>
    </message>
    <message>
        <source>两位月份</source>
        <translation>月（2 桁）</translation>
    </message>
    <message>
        <source>两位日期</source>
        <translation>日（2 桁）</translation>
    </message>
    <message>
        <source>小时（00–23）</source>
        <translation>時（00–23）</translation>
    </message>
    <message>
        <source>两位分钟</source>
        <translation>分（2 桁）</translation>
    </message>
    <message>
        <source>两位秒钟</source>
        <translation>秒（2 桁）</translation>
    </message>
    <message>
        <source>带分隔符的时间（时-分-秒）</source>
        <translation>区切り付きの時刻（時-分-秒）</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>保存格式</source>
        <translation>保存形式</translation>
    </message>
    <message>
        <source>图片质量</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>保存到文件时同时复制到剪贴板</source>
        <translation>ファイルに保存するときクリップボードにもコピー</translation>
    </message>
    <message>
        <source>保存格式会用于截图保存、编辑器保存以及 Pin 窗口的“保存…”命令。录屏与录音默认仍保存到“文稿”，可分别在下方修改。</source>
        <translation>保存形式はスクリーンショットの保存、エディタでの保存、ピンウインドウの「保存…」コマンドで使われます。画面収録と録音は既定で「書類」に保存され、下で個別に変更できます。</translation>
    </message>
    <message>
        <source>保存目录</source>
        <translation>保存先フォルダ</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>ファイル名の形式</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>可用变量</source>
        <translation>使用できる変数</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>文件名格式最多 %1 个字符，多出的部分未被接受。</source>
        <translation>ファイル名の形式は最大 %1 文字です。超えた部分は受け付けられませんでした。</translation>
    </message>
</context>
<context>
    <name>ScreenPermissionOverlayController</name>
    <message>
        <source>桌面拒绝了截图请求</source>
        <translation>デスクトップがスクリーンショットを拒否しました</translation>
    </message>
    <message>
        <source>允许 Vistrel 读取屏幕内容</source>
        <translation>Vistrel に画面の読み取りを許可</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>現在のセッションではスクリーンショットが許可されていません。ログイン画面で X11（Xorg）セッションを選ぶか、デスクトップのプライバシー設定で Vistrel を許可してから、アプリを再起動してください。</translation>
    </message>
    <message>
        <source>也可以确认 DISPLAY 指向正在运行的 X 服务器。</source>
        <translation>DISPLAY が実行中の X サーバーを指しているかも確認してください。</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>システム設定を開く</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>已获得权限，请重新启动 App 后生效。</source>
        <translation>許可されました。アプリを再起動すると有効になります。</translation>
    </message>
    <message>
        <source>已获得截屏权限，请重新启动 App</source>
        <translation>スクリーンショットが許可されました。アプリを再起動してください</translation>
    </message>
    <message>
        <source>仍未获得权限：请确认 Vistrel 运行在 X11 会话中。</source>
        <translation>まだ許可されていません：Vistrel が X11 セッションで動いているか確認してください。</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>写入失败</source>
        <translation>書き込みに失敗しました</translation>
    </message>
</context>
<context>
    <name>ScreenSource</name>
    <message>
        <source>没有可用的 X11 显示。</source>
        <translation>利用できる X11 ディスプレイがありません。</translation>
    </message>
</context>
<context>
    <name>SeparatorMarkButton</name>
    <message>
        <source>移除分割线</source>
        <translation>区切り線を削除</translation>
    </message>
    <message>
        <source>添加分割线</source>
        <translation>区切り線を追加</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>无法打开链接</source>
        <translation>リンクを開けません</translation>
    </message>
    <message>
        <source>这个桌面没有能打开它的程序（例如 xdg-open）。地址：%1</source>
        <translation>このデスクトップには開くためのプログラム（xdg-open など）がありません。アドレス：%1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>通用</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>工具条</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>収録</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>スポンサー</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>设置未能保存：%1</source>
        <translation>設定を保存できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderView</name>
    <message>
        <source>按下快捷键…</source>
        <translation>ショートカットを入力…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>需含 Ctrl/Alt/Super</source>
        <translation>Ctrl/Alt/Super が必要</translation>
    </message>
</context>
<context>
    <name>SoundCapture</name>
    <message>
        <source>无法录制声音，请安装 %1 软件包后重试（%2）</source>
        <translation>音声を録音できません。%1 パッケージをインストールしてから再試行してください（%2）</translation>
    </message>
</context>
<context>
    <name>SponsorSettingsView</name>
    <message>
        <source>赞助开发者</source>
        <translation>開発者を支援</translation>
    </message>
    <message>
        <source>所有功能永久免费，赞助完全自愿，不会解锁任何功能，也不影响后续更新。</source>
        <translation>すべての機能はずっと無料です。支援は完全に任意で、機能が解放されることも今後のアップデートに影響することもありません。</translation>
    </message>
    <message>
        <source>扫码赞助</source>
        <translation>QR コードで支援</translation>
    </message>
    <message>
        <source>所有功能永久免费，金额随意，完全自愿。</source>
        <translation>すべての機能はずっと無料です。金額は自由で、完全に任意です。</translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay（支付宝）</translation>
    </message>
    <message>
        <source>微信支付</source>
        <translation>WeChat Pay</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>画像が大きすぎるため（%1 MB 超）認識できません。</translation>
    </message>
</context>
<context>
    <name>StartupChecks</name>
    <message>
        <source>Vistrel 需要 X11 会话：在 Wayland 会话中截图会是黑色或不完整的。请注销后选择 X11（Xorg）会话再使用。</source>
        <translation>Vistrel には X11 セッションが必要です。Wayland セッションではキャプチャが黒くなったり欠けたりします。ログアウトして X11（Xorg）セッションを選んでください。</translation>
    </message>
</context>
<context>
    <name>StoreFiles</name>
    <message>
        <source>无法使用的记录太多，无法另存。</source>
        <translation>使用できない記録が多すぎるため、別に保存できません。</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>ディスクは読み取り専用です</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>ファイルまたはフォルダが存在しません</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>パスの一部がフォルダではありません</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>これはフォルダです</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>ディスクの読み書き中にエラーが発生しました</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>文件正被使用</source>
        <translation>ファイルは使用中です</translation>
    </message>
</context>
<context>
    <name>TextResultModel</name>
    <message>
        <source>OCR 与翻译均在本地完成</source>
        <translation>OCR と翻訳はどちらもこのコンピュータで行われました</translation>
    </message>
    <message>
        <source>OCR 本地完成，译文由 %1 在线翻译</source>
        <translation>OCR はこのコンピュータで行い、訳文は %1 がオンラインで翻訳しました</translation>
    </message>
    <message>
        <source>源语言与目标语言相同，已切换到 %1</source>
        <translation>元の言語と翻訳先が同じため、%1 に切り替えました</translation>
    </message>
    <message>
        <source>已取消翻译</source>
        <translation>翻訳を取り消しました</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>原文をコピーしました</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>訳文をコピーしました</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>コピーする内容がありません</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>コピーに失敗しました</translation>
    </message>
    <message>
        <source>没有可复制的原图</source>
        <translation>コピーする元画像がありません</translation>
    </message>
    <message>
        <source>已复制原图</source>
        <translation>元画像をコピーしました</translation>
    </message>
</context>
<context>
    <name>TextResultView</name>
    <message>
        <source>带波浪线的字词识别得不够确定，使用前请对照原图核对。</source>
        <translation>波線の付いた語は認識の確度が低いため、使う前に元の画像と照らし合わせてください。</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>認識結果</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>訳文</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>原文をコピー</translation>
    </message>
    <message>
        <source>复制原图</source>
        <translation>元画像をコピー</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>翻訳エンジン</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>元の言語</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>翻訳先の言語</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>翻译中…</source>
        <translation>翻訳中…</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>訳文をコピー</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 文字</translation>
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
        <translation>最前面へ</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>前面へ</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>背面へ</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>最背面へ</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>色</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>枠線</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>角型</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>角丸</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>横排</source>
        <translation>横書き</translation>
    </message>
    <message>
        <source>竖排</source>
        <translation>縦書き</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>套索</source>
        <translation>投げ縄</translation>
    </message>
    <message>
        <source>笔刷</source>
        <translation>ブラシ</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>像素化</source>
        <translation>ピクセル化</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>笔刷宽度</source>
        <translation>ブラシの幅</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>プライバシーモザイク</translation>
    </message>
    <message>
        <source>自动识别人脸、姓名、手机号、邮箱、身份证等并打码</source>
        <translation>顔、氏名、電話番号、メール、身分証番号などを自動で検出してモザイクをかけます</translation>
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
        <translation>タイル</translation>
    </message>
    <message>
        <source>单点</source>
        <translation>単一</translation>
    </message>
    <message>
        <source>平铺样式</source>
        <translation>タイルの並べ方</translation>
    </message>
    <message>
        <source>斜向</source>
        <translation>斜め</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>切り抜きを適用</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>線</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>切り抜き</translation>
    </message>
</context>
<context>
    <name>TranslationBackend</name>
    <message>
        <source>系统翻译由系统框架处理。</source>
        <translation>システム翻訳はシステムのフレームワークが処理します。</translation>
    </message>
    <message>
        <source>离线翻译需要 Apertium 的语言包；请用软件包管理器安装对应的语言对。</source>
        <translation>オフライン翻訳には Apertium の言語データが必要です。パッケージマネージャーで該当する言語ペアをインストールしてください。</translation>
    </message>
    <message>
        <source>识别的文字已经是%1，无需翻译。请换一个目标语言。</source>
        <translation>認識したテキストはすでに%1です。別の翻訳先言語を選んでください。</translation>
    </message>
    <message>
        <source>离线翻译需要知道文字的语言。请选择源语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>オフライン翻訳にはテキストの言語が必要です。翻訳元の言語を選ぶか、設定 › 翻訳 でオンライン翻訳エンジンを選んでください。</translation>
    </message>
</context>
<context>
    <name>TranslationEngine</name>
    <message>
        <source>系统</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>Baidu</translation>
    </message>
</context>
<context>
    <name>TranslationServiceError</name>
    <message>
        <source>百度翻译错误 %1：%2</source>
        <translation>Baidu 翻訳エラー %1: %2</translation>
    </message>
    <message>
        <source>%1 的 API Key 含有无效字符，请到 设置 › 翻译 中重新填写。</source>
        <translation>%1 の API キーに無効な文字が含まれています。設定 › 翻訳 で入力し直してください。</translation>
    </message>
    <message>
        <source>DeepL 不支持该目标语言。</source>
        <translation>DeepL はこの翻訳先言語に対応していません。</translation>
    </message>
    <message>
        <source>翻译失败（HTTP %1）：%2</source>
        <translation>翻訳に失敗しました（HTTP %1）: %2</translation>
    </message>
    <message>
        <source>翻译服务的回复过大，已放弃读取。</source>
        <translation>翻訳サービスの応答が大きすぎるため、読み込みを中止しました。</translation>
    </message>
    <message>
        <source>请求超时。</source>
        <translation>要求がタイムアウトしました。</translation>
    </message>
    <message>
        <source>尚未填写 %1 的 API Key，请到 设置 › 翻译 中填写。</source>
        <translation>%1 の API キーがまだ入力されていません。設定 › 翻訳 で入力してください。</translation>
    </message>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>翻訳サービスから応答がありませんでした。再試行してください。</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>キーリングを読み込めません</translation>
    </message>
    <message>
        <source>找不到翻译服务的服务器，请检查网络连接。</source>
        <translation>翻訳サービスのサーバーが見つかりません。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>翻译服务拒绝了连接。</source>
        <translation>翻訳サービスが接続を拒否しました。</translation>
    </message>
    <message>
        <source>翻译服务中途断开了连接，请重试。</source>
        <translation>翻訳サービスが途中で接続を切断しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>无法与翻译服务建立安全连接。</source>
        <translation>翻訳サービスと安全な接続を確立できません。</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试。</source>
        <translation>ネットワーク接続に失敗しました。ネットワークを確認してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接翻译服务。</source>
        <translation>プロキシサーバー経由で翻訳サービスに接続できません。</translation>
    </message>
    <message>
        <source>翻译服务把请求转到了别的地址，已拒绝。</source>
        <translation>翻訳サービスがリクエストを別のアドレスに転送したため、拒否しました。</translation>
    </message>
    <message>
        <source>翻译服务的回复无法读取。</source>
        <translation>翻訳サービスの応答を読み取れません。</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>在 DeepL API Free 注册后可获得以 :fx 结尾的 Key，是否免费及具体额度以 DeepL 官网说明为准。</source>
        <translation>DeepL API Free に登録すると :fx で終わるキーが取得できます。無料かどうかや利用枠は DeepL 公式サイトの説明に従います。</translation>
    </message>
    <message>
        <source>申请 DeepL API Free</source>
        <translation>DeepL API Free に登録</translation>
    </message>
    <message>
        <source>百度翻译</source>
        <translation>Baidu 翻訳</translation>
    </message>
    <message>
        <source>密钥</source>
        <translation>秘密鍵</translation>
    </message>
    <message>
        <source>在百度翻译开放平台申请“通用文本翻译”，是否免费及具体额度以平台说明为准。</source>
        <translation>Baidu 翻訳オープンプラットフォームで「汎用テキスト翻訳」を申請してください。無料かどうかや利用枠はプラットフォームの説明に従います。</translation>
    </message>
    <message>
        <source>打开百度翻译开放平台</source>
        <translation>Baidu 翻訳オープンプラットフォームを開く</translation>
    </message>
    <message>
        <source>Bing / Azure 翻译</source>
        <translation>Bing / Azure 翻訳</translation>
    </message>
    <message>
        <source>订阅 Key</source>
        <translation>サブスクリプション キー</translation>
    </message>
    <message>
        <source>区域（如 eastasia，可留空）</source>
        <translation>リージョン（例：eastasia、空欄可）</translation>
    </message>
    <message>
        <source>Azure AI Translator 是否提供免费额度以 Azure 官网为准。Key 与区域可在 Azure 门户的 Translator 资源中找到。</source>
        <translation>Azure AI Translator の無料枠の有無は Azure 公式サイトに従います。キーとリージョンは Azure ポータルの Translator リソースにあります。</translation>
    </message>
    <message>
        <source>Azure 翻译定价</source>
        <translation>Azure 翻訳の価格</translation>
    </message>
    <message>
        <source>打开 Azure 门户</source>
        <translation>Azure ポータルを開く</translation>
    </message>
    <message>
        <source>保存 Key</source>
        <translation>キーを保存</translation>
    </message>
    <message>
        <source>Key 保存在系统钥匙串，不会写入偏好设置文件。</source>
        <translation>キーはシステムのキーチェーンに保存され、設定ファイルには書き込まれません。</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>翻訳エンジン</translation>
    </message>
    <message>
        <source>系统自带（离线）</source>
        <translation>内蔵（オフライン）</translation>
    </message>
    <message>
        <source>Bing 翻译</source>
        <translation>Bing 翻訳</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>既定のエンジン</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>キーチェーンを読み取れません</translation>
    </message>
    <message>
        <source>无法读取钥匙串，已保存的 Key 未能显示；留空的项保存时不会被改动。</source>
        <translation>キーチェーンを読み取れないため、保存済みのキーを表示できません。空欄の項目は保存しても変更されません。</translation>
    </message>
    <message>
        <source>Key 只能包含英文字母、数字和符号，未保存。</source>
        <translation>キーには英字・数字・記号しか使えません。保存しませんでした。</translation>
    </message>
    <message>
        <source>无法保存到钥匙串：钥匙串服务不可用。</source>
        <translation>キーチェーンに保存できません：キーチェーンサービスを利用できません。</translation>
    </message>
    <message>
        <source>未能读取钥匙串，已保存的 Key 保持不变。</source>
        <translation>キーチェーンを読み取れなかったため、保存済みのキーは変更していません。</translation>
    </message>
    <message>
        <source>保存到钥匙串失败，请确认钥匙串服务已运行并已解锁。</source>
        <translation>キーチェーンへの保存に失敗しました。キーチェーンサービスが動作していてロック解除されているか確認してください。</translation>
    </message>
    <message>
        <source>已保存到钥匙串；未能读取的空白项保持原样。</source>
        <translation>キーチェーンに保存しました。読み取れなかった空欄の項目はそのままです。</translation>
    </message>
    <message>
        <source>已保存到钥匙串</source>
        <translation>キーチェーンに保存しました</translation>
    </message>
    <message>
        <source>在线引擎需要你自己的 API Key，文字会发送到对应服务商。</source>
        <translation>オンラインエンジンには自分の API キーが必要で、テキストはそのサービスに送信されます。</translation>
    </message>
    <message>
        <source>系统自带：完全离线，使用本机已安装的 Apertium 语言包，免费。</source>
        <translation>内蔵：完全オフラインで、このコンピュータにインストールされた Apertium の言語パックを使います。無料です。</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>无法读取设置文件“%1”，更改未保存。</source>
        <translation>設定ファイル「%1」を読み込めません。変更は保存されませんでした。</translation>
    </message>
    <message>
        <source>设置文件无法读取，所有设置已恢复为默认值。原文件已保存为“%1”。</source>
        <translation>設定ファイルを読み込めないため、すべての設定を既定値に戻しました。元のファイルは「%1」として保存しました。</translation>
    </message>
    <message>
        <source>设置文件“%1”无法读取，暂时使用默认设置；该文件保持原样。</source>
        <translation>設定ファイル「%1」を読み込めません。当面は既定の設定を使い、ファイルはそのまま残します。</translation>
    </message>
    <message>
        <source>设置内容太多，超过 %1 MB，无法保存。</source>
        <translation>設定の内容が %1 MB を超えるため保存できません。</translation>
    </message>
</context>
<context>
    <name>WarningAlert</name>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>X11ImageGrabber</name>
    <message>
        <source>截取的区域不在屏幕上。</source>
        <translation>キャプチャ範囲が画面上にありません。</translation>
    </message>
    <message>
        <source>不支持这块屏幕的颜色格式。</source>
        <translation>この画面のカラー形式には対応していません。</translation>
    </message>
    <message>
        <source>X 服务器没有返回屏幕图像。</source>
        <translation>X サーバーから画面イメージが返されませんでした。</translation>
    </message>
</context>
<context>
    <name>X11ScreenSource</name>
    <message>
        <source>与 X 服务器的连接已断开。</source>
        <translation>X サーバーとの接続が切断されました。</translation>
    </message>
</context>
</TS>
