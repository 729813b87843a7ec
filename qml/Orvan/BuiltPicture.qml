import QtQuick

// A picture drawn when the game is built (kit/built_pictures.h: "heading" is what the piece
// TitleHeading draws), shown over `width` x `height` canvas units. It is taken in at the size it is
// shown in the window's pixels, smoothly scaled, so that its strokes stay whole on the smallest
// windows.
Image {
    required property string name
    // The canvas's scale in the window (as the shell fits it), in the screen's own pixels.
    readonly property real shownScale: Window.width > 0 && Window.height > 0
        ? Math.min(1, Math.min(Window.width / 1080, Window.height / 1920) * Screen.devicePixelRatio) : 1
    source: "image://built/" + name + "@" + Math.ceil(width * shownScale) + "x" + Math.ceil(height * shownScale)
}
