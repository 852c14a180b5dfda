# The placeholder content: the boot scene hands over to the menu, whose timer shows the banner.
expect scene Boot
wait 1
expect scene Menu
expect active Banner false
expect pixel 540 960 203050
wait 1.5
expect active Banner true
# The banner is a 200x200-unit square at the centre: the camera shows 10 units over 1920 px.
expect pixel 540 960 E03020
expect pixel 540 1100 E03020
expect pixel 540 1200 203050
expect pixel 5 5 203050
quit
