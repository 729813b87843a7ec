import QtQuick
import QtMultimedia

// The background music, looped for as long as it plays. `playing` is what the game asked for:
// without a sound device, or without the clip, the player plays into nothing and the game goes on.
Item {
    objectName: "backgroundMusic"
    property alias source: player.source
    readonly property bool playing: wanted
    property bool wanted: false
    // The player has taken in its clip, or given up on it.
    readonly property bool settled: player.mediaStatus !== MediaPlayer.NoMedia
                                    && player.mediaStatus !== MediaPlayer.LoadingMedia

    function play() { wanted = true; player.play() }
    function stop() { wanted = false; player.stop() }

    MediaPlayer {
        id: player
        loops: MediaPlayer.Infinite
        audioOutput: AudioOutput { volume: 0.7 }
        onErrorOccurred: (error, errorString) => console.info("background music:", errorString)
    }
}
