// The two players and the pause before any command, without a window: a
// replay on a board of two discs, the players on the test's clock, and the
// steps they ask for taken as the window takes them.

#include "replay/playing.h"
#include "replay/replay.h"
#include "replay/replay_player.h"

#include <QTest>

#include <memory>
#include <vector>

using hanoi::PlayerKind;
using State = hanoi::Player::State;

namespace {

struct Fixture {
    hanoi::Board board;
    std::unique_ptr<Replay> replay;
    std::unique_ptr<Playing> playing;
    std::int64_t now = 0;
    std::vector<bool> pauses;  // each pause said, true when before a command
    std::vector<PlayerKind> starts;

    explicit Fixture(hanoi::DISQUE discs)
    {
        board.N = discs;
        board.EMPILE();
        replay = std::make_unique<Replay>(board, nullptr);
        replay->record(discs);
        playing = std::make_unique<Playing>(replay.get(), nullptr);
        for (ReplayPlayer *p : {playing->moves(), playing->instructions()})
            p->setClock([this] { return now; });
        QObject::connect(playing.get(), &Playing::paused, [this](bool before) { pauses.push_back(before); });
        QObject::connect(playing.get(), &Playing::starting, [this](PlayerKind k) { starts.push_back(k); });
        // The window's steps: the next move, the next instruction.
        QObject::connect(playing.get(), &Playing::moveDue, [this] { replay->goToMove(replay->move() + 1); });
        QObject::connect(playing.get(), &Playing::instructionDue,
                         [this] { replay->goToInstruction(replay->instruction() + 1); });
    }
    // The clock moves on and the player's timer fires.
    void advance(ReplayPlayer *p, int ms)
    {
        now += ms;
        p->onDue();
    }
    State state(PlayerKind k) const { return playing->player(k)->player().state(); }
};

}  // namespace

class PlayingTest : public QObject {
    Q_OBJECT

private slots:
    // A move at a time to the end, none of its own steps pausing it; then
    // Recommencer goes back to the start, and Pause pauses.
    void playsToTheEndAndAgain()
    {
        Fixture f(3);
        f.playing->playOrPause(PlayerKind::Moves);
        QCOMPARE(f.replay->move(), 1u);  // the first step at once
        QCOMPARE(f.starts, std::vector<PlayerKind>{PlayerKind::Moves});
        for (int i = 0; i < 6; ++i)
            f.advance(f.playing->moves(), f.playing->moves()->player().periodMs());
        QCOMPARE(f.replay->move(), 7u);
        QCOMPARE(f.state(PlayerKind::Moves), State::Finished);
        QVERIFY(f.pauses.empty());

        f.playing->playOrPause(PlayerKind::Moves);  // Recommencer
        QCOMPARE(f.replay->move(), 0u);
        QCOMPARE(f.state(PlayerKind::Moves), State::Playing);
        QVERIFY(f.pauses.empty());
        f.advance(f.playing->moves(), f.playing->moves()->player().periodMs());
        QCOMPARE(f.replay->move(), 1u);

        f.playing->playOrPause(PlayerKind::Moves);
        QCOMPARE(f.state(PlayerKind::Moves), State::Paused);
        QCOMPARE(f.pauses, std::vector<bool>{false});
        QCOMPARE(f.playing->pauseText(), QString("Pause au mouvement 1 sur 7."));
    }

    // Any other command on the replay pauses whichever player runs before it
    // acts, said once; with nothing playing it says nothing.
    void pausesBeforeAnyCommand_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("moves") << int(PlayerKind::Moves);
        QTest::newRow("instructions") << int(PlayerKind::Instructions);
    }
    void pausesBeforeAnyCommand()
    {
        QFETCH(int, kind);
        const auto k = PlayerKind(kind);
        Fixture f(3);
        f.replay->goToMove(2);
        QVERIFY(f.pauses.empty());
        f.playing->playOrPause(k);
        f.replay->goToMove(5);
        QCOMPARE(f.state(k), State::Paused);
        QCOMPARE(f.pauses, std::vector<bool>{true});
        QCOMPARE(f.replay->move(), 5u);  // the command still acts
        QCOMPARE(f.playing->pauseText(), QString("Pause au mouvement 5 sur 7."));
        f.replay->goToMove(6);
        QCOMPARE(f.pauses.size(), 1u);
    }

    // Starting one player pauses the other, silently: the start is said.
    void startingOnePausesTheOther()
    {
        Fixture f(3);
        f.playing->playOrPause(PlayerKind::Moves);
        f.playing->playOrPause(PlayerKind::Instructions);
        QCOMPARE(f.state(PlayerKind::Moves), State::Paused);
        QCOMPARE(f.state(PlayerKind::Instructions), State::Playing);
        QVERIFY(f.pauses.empty());
        QCOMPARE(f.starts, (std::vector<PlayerKind>{PlayerKind::Moves, PlayerKind::Instructions}));
        f.playing->playOrPause(PlayerKind::Moves);
        QCOMPARE(f.state(PlayerKind::Instructions), State::Paused);
        QCOMPARE(f.state(PlayerKind::Moves), State::Playing);
    }

    // The move player waits for the guess of each move; the guess takes the
    // step without pausing it, and playing goes on a period later.
    void moveGuessIsTheAnswer()
    {
        Fixture f(2);
        f.playing->setGames({true, false}, {true, false});
        f.playing->playOrPause(PlayerKind::Moves);
        QVERIFY(f.playing->waits(PlayerKind::Moves));
        QCOMPARE(f.replay->move(), 0u);
        f.playing->guessed([&] { f.replay->goToMove(1); });
        QCOMPARE(f.replay->move(), 1u);
        QVERIFY(f.pauses.empty());
        QCOMPARE(f.state(PlayerKind::Moves), State::Playing);
        f.advance(f.playing->moves(), f.playing->moves()->player().periodMs());
        QVERIFY(f.playing->waits(PlayerKind::Moves));
        // A guess while nothing waits is a command like any other.
        f.playing->playOrPause(PlayerKind::Moves);
        f.playing->playOrPause(PlayerKind::Moves);
        f.now += 10'000;
        f.playing->setGames({false, false}, {false, false});
        QCOMPARE(f.state(PlayerKind::Moves), State::Playing);
        f.playing->guessed([&] { f.replay->goToMove(2); });
        QCOMPARE(f.state(PlayerKind::Moves), State::Paused);
        QCOMPARE(f.pauses, (std::vector<bool>{false, true}));
    }

    // The instruction player, guessing calls: the outermost call is given,
    // the first recursive call waited for; the replay taking that very call
    // answers, anywhere else it pauses.
    void instructionPlayerWaitsForRecursiveCalls()
    {
        Fixture f(2);
        f.playing->setGames({false, false}, {false, true});
        f.playing->playOrPause(PlayerKind::Instructions);
        for (int i = 0; i < 10 && !f.playing->waits(PlayerKind::Instructions); ++i)
            f.advance(f.playing->instructions(), f.playing->instructions()->player().periodMs());
        QVERIFY(f.playing->waits(PlayerKind::Instructions));
        QCOMPARE(f.replay->instruction(), 3u);  // at the first recursive call
        f.replay->goToInstruction(4);  // the call guessed, entered
        QVERIFY(f.pauses.empty());
        QCOMPARE(f.state(PlayerKind::Instructions), State::Playing);

        for (int i = 0; i < 10 && !f.playing->waits(PlayerKind::Instructions); ++i)
            f.advance(f.playing->instructions(), f.playing->instructions()->player().periodMs());
        QCOMPARE(f.replay->instruction(), 9u);
        f.replay->goToInstruction(0);
        QCOMPARE(f.state(PlayerKind::Instructions), State::Paused);
        QCOMPARE(f.pauses, std::vector<bool>{true});
    }
};

QTEST_GUILESS_MAIN(PlayingTest)
#include "playing_test.moc"
