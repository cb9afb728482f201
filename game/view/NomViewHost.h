#ifndef GAME_VIEW_NOMVIEWHOST_H
#define GAME_VIEW_NOMVIEWHOST_H

#include "engine/EngineHost.h"

class NomView;

// The engine's view of the running game: the game's clock and generator, the
// background world and status line of the view, the level list, the effects.
class NomViewHost : public EngineHost {
public:
	explicit NomViewHost(NomView* view)
		: fView(view)
	{}

	bigtime_t Now() override;
	int32 Random() override;
	void Sleep(bigtime_t microseconds) override;

	void AddScore(int32 points) override;
	void UpdateFoodAndLives(uint32 mask, bool showNow) override;
	void ClearSquare(int16 x, int16 y) override;
	void SaveBackground(SpriteRecord* sprite) override;
	void RedrawPlayfield() override;
	void EnterGetReady() override;
	const uint8* LevelMaze(int16 file, int16 level) override;
	void ShowLevelStart() override;

	void PlayEffect(SoundEffectId effect, int16 channel) override;
	bool IsEffectPlaying(int16 channel) override;
	SoundEffectId LastEffect() override;
	bool WakaWakaOn() override;

	void ReportFatal(const char* message) override;

private:
	NomView* fView;
};

#endif
