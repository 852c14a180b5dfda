# The hint button gives the room's current hint at once, marking what it is about, and the hints
# follow the progress. The coins button opens the shop: a rewarded ad there earns a coin, and the
# coin buys a hint.
expect scene Preloader
wait 1
expect scene MainMenu
# The texts below are the English ones, whatever the device language.
tap @MenuCanvas/LanguageBar/En
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
expect active UI/Canvas/SafeArea/HintButton/Icon true
expect active Room/Hints/hint_drawer/Marker false
tap @UI/Canvas/SafeArea/HintButton/Icon
expect text UI/Canvas/Speech/Message Look inside the drawer.
expect active Room/Hints/hint_drawer/Marker true
tap @Room/DrawerClosed
wait 1
expect active Room/Hints/hint_drawer false
tap @UI/Canvas/SafeArea/HintButton/Icon
expect text UI/Canvas/Speech/Message The brass key opens the cellar door.
# With the candle and the matches held, the hint marks both in the inventory.
tap @Room/Candle
wait 2
tap @Room/Matches
wait 2
expect active UI/Canvas/Inventory/Viewport/Content/Slot/Hint false
tap @UI/Canvas/SafeArea/HintButton/Icon
expect text UI/Canvas/Speech/Message Drag the matches onto the candle to light it.
expect active UI/Canvas/Inventory/Viewport/Content/Slot/Hint true
# The shop: an ad watched to its end pays one coin; the shop stays open.
expect text UI/Canvas/HintDialog/SafeArea/CoinsButton/Count 0
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
expect active UI/Canvas/HintDialog/Window/Panel/GetCoins true
wait 1
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/AdButton
wait 3.5
expect log Admob - Reward - OnClosed: gained
expect pref HintSystemCoins 1
expect text UI/Canvas/HintDialog/SafeArea/CoinsButton/Count 1
expect active UI/Canvas/HintDialog/Window/Panel/GetCoins true
# The coin buys the current hint at a person's pace: it is given, recorded as paid, and the
# dialog closes. A hint just given drops behind the others that stand, so with the door still
# shut the bought hint is the door's, not the candle's again.
wait 1
tap @UI/Canvas/HintDialog/Window/Panel/GetCoins/BuyAHint
wait 1
expect pref HintSystemCoins 0
expect pref HintSystemrewardedHints0 hint_door$Hall
expect active UI/Canvas/HintDialog/Window false
expect text UI/Canvas/Speech/Message The brass key opens the cellar door.
# Asked again, the candle's hint comes back.
tap @UI/Canvas/Speech/Close
wait 1
tap @UI/Canvas/SafeArea/HintButton/Icon
expect text UI/Canvas/Speech/Message Drag the matches onto the candle to light it.
quit
