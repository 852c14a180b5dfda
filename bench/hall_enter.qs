# From a first start into the hall, its tutorial question answered; with hall_frames.qs it
# measures the window's frame rate in the hall (README, "Speed").
expect scene Preloader
wait 1
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
tap @Enter
wait 3
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
quit
