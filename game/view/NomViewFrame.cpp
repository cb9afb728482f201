/*
 * Runs one frame of play and the animated wait before a level. Both take the old sprites out of
 * the background world, advance them, draw them again and then copy the changed areas to the
 * screen. The screen is touched with the window locked, because the game thread runs these frames
 * while the window's thread handles keys and updates.
 */
#include "view/NomView.h"

#include <algorithm>
#include <cstdlib>

#include <app/Message.h>
#include <app/MessageQueue.h>
#include <interface/Window.h>
#include <kernel/OS.h>

#include "base/ScreenLayout.h"
#include "data/GameGraphics.h"
#include "data/NomBitmap.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/SpriteKinds.h"
#include "engine/SpriteRecord.h"

void NomView::RunFrame()
{
	BWindow* window = Window();
	if (!gGameState.gameRunning || window == nullptr || gBackgroundWorld == nullptr)
		return;
	if (!window->Lock())
		return;
	// The game may have ended while this thread waited for the lock, so the flag is tested again.
	if (!gGameState.gameRunning) {
		window->Unlock();
		return;
	}
	gGameState.frameCounter++;
	if (fReplay == nullptr)
		PollKeys();

	int16 cell = gLayout.cellSize;
	int16 margin = gLayout.spriteMargin;
	// All old sprites leave the world before any of them moves or is saved again; otherwise one
	// sprite's picture could end up in another's saved background.
	for (SpriteRecord* sprite : gGameState.sprites) {
		if (sprite->kind == kKindNom)
			gBackgroundWorld->ClearSquare(sprite->x, sprite->y, cell);
		else
			gBackgroundWorld->RestoreBlock(sprite->x, sprite->y, margin, cell, sprite->background);
	}

	bool deathEnded = false;
	// A death that ends the step loop leaves the remaining sprites unstepped in this frame.
	for (int32 i = 0; i < kSpriteCount && !deathEnded; i++)
		deathEnded = fEngine->StepSprite(i);

	// After a lost life the maze is already redrawn with everyone at the start.
	if (!deathEnded || gGameState.lives == 0) {
		// Every background is saved before the first sprite is drawn, so overlapping sprites do
		// not save each other.
		for (SpriteRecord* sprite : gGameState.sprites)
			gBackgroundWorld->SaveBlock(sprite->x, sprite->y, margin, cell, sprite->background);
		// Drawing runs backwards, which leaves sprite 0 on top.
		for (int32 i = kSpriteCount - 1; i >= 0; i--)
			DrawSprite(gGameState.sprites[i]);
		for (SpriteRecord* sprite : gGameState.sprites)
			FlushSprite(sprite);
		FlushStatus();
		Sync();
		fDirtyMask = 0;
	}

	if (fFrameEndCheck)
		fFrameEndCheck();
	window->Unlock();
}

void NomView::FlushSprite(const SpriteRecord* sprite)
{
	int16 cell = gLayout.cellSize;
	// After a wrap the old and new places lie at opposite edges, and one rectangle around both
	// would span the field, so each is copied alone.
	if (sprite->wrappedX != 0 || sprite->wrappedY != 0) {
		FlushRect(sprite->oldX, sprite->oldY, cell, cell);
		FlushRect(sprite->x, sprite->y, cell, cell);
		return;
	}
	// One rectangle covers the old and new places. With oldX 100, x 104, both steps 4 and a cell
	// of 32, it starts at 100 and is 40 wide.
	int16 x = sprite->oldX < sprite->x ? sprite->oldX : sprite->x;
	int16 y = sprite->oldY < sprite->y ? sprite->oldY : sprite->y;
	FlushRect(x, y, int16(abs(sprite->lastDx) + abs(sprite->dx) + cell),
		int16(abs(sprite->lastDy) + abs(sprite->dy) + cell));
}

void NomView::EnterGetReady()
{
	fGetReady = true;
	ShowGetReadyBanner();
	snooze(10000);
	BWindow* window = Window();
	if (window == nullptr)
		return;
	// Keys pressed before the banner showed must not end it.
	BMessageQueue* queue = window->MessageQueue();
	if (queue == nullptr || !queue->Lock())
		return;
	// FindMessage leaves the message in the queue, so it must be removed before it is deleted, or
	// the loop would find it again.
	while (BMessage* key = queue->FindMessage(uint32(B_KEY_DOWN))) {
		queue->RemoveMessage(key);
		delete key;
	}
	queue->Unlock();
}

void NomView::ShowGetReadyBanner()
{
	if (gBackgroundWorld == nullptr)
		return;
	BRect covered = DrawTitle(GetReadyBanner());
	BWindow* window = Window();
	if (window != nullptr && window->Lock()) {
		Draw(covered);
		window->Unlock();
	}
}

// The sprites take their next animation frame where they stand, and the
// banner is drawn again over them.
void NomView::AnimateUnderBanner()
{
	if (gBackgroundWorld == nullptr)
		return;
	BRect field = Playfield();
	int16 cell = gLayout.cellSize;
	for (int32 i = 0; i <= kLastGhost; i++) {
		SpriteRecord* sprite = gGameState.sprites[i];
		gBackgroundWorld->RestoreBlock(sprite->x, sprite->y, gLayout.spriteMargin, cell,
			sprite->background);
	}
	// The box starts inside out, so the first sprite's rectangle replaces its edges.
	BRect box(field.right, field.bottom, field.left, field.top);
	for (int32 i = 0; i <= kLastGhost; i++) {
		SpriteRecord* sprite = gGameState.sprites[i];
		fEngine->AnimateSprite(sprite);
		BRect rect;
		DrawSprite(sprite, &rect);
		box.left = std::min(box.left, rect.left);
		box.top = std::min(box.top, rect.top);
		box.right = std::max(box.right, rect.right);
		box.bottom = std::max(box.bottom, rect.bottom);
	}
	DrawTitle(GetReadyBanner());
	fSpriteBox = box;
	BWindow* window = Window();
	if (window != nullptr && window->Lock()) {
		Draw(fSpriteBox);
		window->Unlock();
	}
}

// The sprites back to their first frames and the maze without the banner.
void NomView::ClearGetReadyBanner()
{
	if (gBackgroundWorld == nullptr)
		return;
	BRect field = Playfield();
	for (SpriteRecord* sprite : gGameState.sprites)
		sprite->frame = 0;
	ClearArea(field);
	DrawMaze();
	BWindow* window = Window();
	if (window != nullptr && window->Lock()) {
		Draw(field);
		window->Unlock();
	}
}
