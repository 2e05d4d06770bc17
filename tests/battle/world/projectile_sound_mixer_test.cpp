// What the projectiles are heard doing, with the mixer open over SDL's dummy audio driver.
#include "audio/audio_system.h"
#include "battle/world/projectile.h"
#include "battle/world/world_fixture.h"
#include "support/playing_channels.h"

class AudioProjectileSoundTest : public cWorldTest {
protected:
    void SetUp() override {
        cWorldTest::SetUp();
        WriteAllSounds(5000);  // long enough that nothing ends by itself during the test
        audio = cAudioSystem::Instance();
        ASSERT_EQ(audio->Open(), 0);
    }

    void TearDown() override {
        ReleaseTestObjects();
        battle->End();
        battle = nullptr;  // ended here, while the mixer is still open
        audio->Close();    // before the folder goes
        cWorldTest::TearDown();
    }

    int Playing(int group) const { return ChannelsPlaying(*audio, group); }

    cAudioSystem* audio = nullptr;
};

TEST_F(AudioProjectileSoundTest, GunsRocketsAndExplosionsSoundWhenTheyShouldAndTheEndOfABattleIsSilent) {
    cRenderable* gun = Source(kClearX, 100.0f);
    for (int bullet = 1; bullet <= 6; ++bullet) {
        Projectiles().AddBullet(0, gun, true, 0.0f, 0.0f);
        EXPECT_EQ(Playing(SoundGun), bullet == 6 ? 2 : 1) << bullet;
    }
    Projectiles().Clear();

    cRenderable* target = Source(kClearX + 3000.0f, 100.0f);
    Projectiles().AddMissile(0, gun, target, 0.0f, 0.0f);
    EXPECT_EQ(Playing(SoundRocket), 1);
    Projectiles().AddBomb(0, gun, 0.0f, 0.0f);
    EXPECT_EQ(Playing(SoundExplosion), 0);
    Projectiles().Update(20);
    EXPECT_EQ(Playing(SoundExplosion), 0);  // in flight
    for (cProjectile* p : Projectiles().list) p->SetPosition(p->position.x, 237.0f);
    Projectiles().Update(20);
    EXPECT_TRUE(Projectiles().list.empty());
    EXPECT_EQ(Playing(SoundExplosion), 2);  // one each, as they were removed

    Projectiles().AddMissile(0, gun, target, 0.0f, 0.0f);
    Projectiles().AddBomb(0, gun, 0.0f, 0.0f);
    Projectiles().Clear();
    EXPECT_EQ(Playing(SoundExplosion), 2);
    EXPECT_EQ(Playing(SoundRocket), 2);
}

// The levels a channel plays at follow the user's helicopter while the sound plays; the sound
// itself stays where it started.
TEST_F(AudioProjectileSoundTest, AChannelsLevelsFollowTheListener) {
    Chopper(battle->userTeam)->SetPosition(kClearX, 100.0f);
    int channel = audio->PlayStationary(SoundExplosion, cVector2(kClearX + 200.0f, 100.0f), -1);
    ASSERT_GE(channel, 0);
    struct Step {
        float listenerX;
        int left, right, distance;
    };
    const Step steps[] = {
        {kClearX, 115, 139, 107},          // 200 px to its right
        {kClearX + 300.0f, 134, 120, 0},   // 100 px to its left
        {kClearX + 200.0f, 127, 127, 0},   // on it
        {kClearX + 2200.0f, 254, 0, 252},  // 2000 px to its left
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.listenerX - kClearX);
        Chopper(battle->userTeam)->SetPosition(s.listenerX, 100.0f);
        audio->Update(16);
        const cChannelLevels& levels = audio->ChannelLevels(channel);
        EXPECT_EQ(levels.left, s.left);
        EXPECT_EQ(levels.right, s.right);
        EXPECT_EQ(levels.distance, s.distance);
        EXPECT_TRUE(levels.registered);
    }
    audio->StopChannel(channel);
    EXPECT_EQ(audio->ChannelLevels(channel).left, -1);
    EXPECT_FALSE(audio->ChannelLevels(channel).registered);
}
