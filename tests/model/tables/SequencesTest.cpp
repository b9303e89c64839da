// Spans of the school day: unique codes, the predefined absence sequences held
// once by their origin, the hour separator of the time texts, the bounds of
// the morning and the afternoon, and the origin of a predefined code read from
// an older file.

#include "model/tables/TableAmb_SequenceAbsence.h"

#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

TDateTime Heure(int32_t AHeure, int32_t AMinute = 0) { return EncodeTime(AHeure, AMinute, 0, 0); }

class Sequences : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    TXiSequenceAbsence& SA() { return FBase.Xi<TXiSequenceAbsence>(); }

    uint32_t SequenceAbsence(const QString& ACode, TypeGenreSequence AGenre, TDateTime ADebut, TDateTime AFin,
                             const QString& AChaineDebut = QString(),
                             TypeOrigineCreationSequenceAbsence AOrigine = OCSA_Utilisateur) {
        TypeSequenceAbsence s;
        SA().InitialiserArticle(s);
        s.CodeSequence = ACode;
        s.GenreSequence = AGenre;
        s.HeureDebutSequence = ADebut;
        s.HeureFinSequence = AFin;
        s.ChaineHeureDebut = AChaineDebut;
        s.OrigineCreation = AOrigine;
        return SA().Creer(s);
    }
};

TEST_F(Sequences, NouveauxArticlesVides) {
    TypeSequenceAbsence a;
    a.CodeSequence = QStringLiteral("M1");
    a.OrigineCreation = OCSA_Expl_M1;
    a.GenreSequence = SeqNuit;
    SA().InitialiserArticle(a);
    EXPECT_TRUE(a.CodeSequence.isEmpty());
    EXPECT_EQ(a.OrigineCreation, OCSA_Utilisateur);
    EXPECT_EQ(a.GenreSequence, SeqMatin);
    EXPECT_EQ(a.HeureDebutSequence, 0.0);

    TypeSequenceGrille g;
    g.AffichageSequence[PourImpression] = true;
    FBase.Xi<TXiSequenceGrille>().InitialiserArticle(g);
    EXPECT_FALSE(g.AffichageSequence[PourEcran]);
    EXPECT_FALSE(g.AffichageSequence[PourImpression]);
}

TEST_F(Sequences, CodesUniquesEtSequencesPredefinies) {
    auto& grille = FBase.Xi<TXiSequence>();
    TypeSequenceEDT s;
    grille.InitialiserArticle(s);
    s.CodeSequence = QStringLiteral("P1");
    s.PlaceDebut = 4;
    s.DureeSequence = 2;
    grille.Creer(s);
    s.PlaceDebut = 8;
    EXPECT_THROW(grille.Creer(s), EExceptionCreationImpossible);

    const uint32_t s1 = SequenceAbsence(QStringLiteral("S1"), SeqSoir, Heure(14), Heure(15), {}, OCSA_Expl_S1);
    EXPECT_THROW(SequenceAbsence(QStringLiteral("S1"), SeqSoir, Heure(16), Heure(17)), EExceptionCreationImpossible);
    // Another code cannot take a predefined origin already held.
    EXPECT_THROW(SequenceAbsence(QStringLiteral("X1"), SeqSoir, Heure(16), Heure(17), {}, OCSA_Expl_S1),
                 EExceptionCreationImpossible);
    // The user's sequences share their origin freely and are not found by it.
    SequenceAbsence(QStringLiteral("U1"), SeqMatin, Heure(7), Heure(8));
    SequenceAbsence(QStringLiteral("U2"), SeqMatin, Heure(6), Heure(7));
    EXPECT_EQ(SA().GetNumeroParOrigine(OCSA_Expl_S1), s1);
    EXPECT_EQ(SA().GetNumeroParOrigine(OCSA_Expl_S2), 0u);
    EXPECT_EQ(SA().GetNumeroParOrigine(OCSA_Utilisateur), 0u);
}

TEST_F(Sequences, SeparateurDesHeures) {
    EXPECT_EQ(SA().GetSeparateurHeure(), QLatin1Char(':'));
    SequenceAbsence(QStringLiteral("A"), SeqMatin, Heure(8), Heure(9), QStringLiteral("8h00"));
    SequenceAbsence(QStringLiteral("B"), SeqMatin, Heure(9), Heure(10), QString());
    EXPECT_EQ(SA().GetSeparateurHeure(), QLatin1Char(':'));
    // The first five-character text in number order, not in time order.
    SequenceAbsence(QStringLiteral("C"), SeqSoir, Heure(13), Heure(14), QStringLiteral("13h00"));
    SequenceAbsence(QStringLiteral("D"), SeqMatin, Heure(7), Heure(8), QStringLiteral("07.00"));
    EXPECT_EQ(SA().GetSeparateurHeure(), QLatin1Char('h'));
}

TEST_F(Sequences, BornesDuMatinEtDeLApresMidi) {
    EXPECT_EQ(SA().GetDebutMatin(), 0.0);
    EXPECT_EQ(SA().GetFinMatin(), 0.0);
    EXPECT_EQ(SA().GetDebutApresMidi(), 0.0);
    EXPECT_EQ(SA().GetFinApresMidi(), 0.0);

    SequenceAbsence(QStringLiteral("M2"), SeqMatin, Heure(11), Heure(12));
    SequenceAbsence(QStringLiteral("M1"), SeqMatin, Heure(8), Heure(9));
    SequenceAbsence(QStringLiteral("R"), SeqRepas, Heure(6), Heure(13));
    // The afternoon ends with the sequence that starts last, not the latest end.
    SequenceAbsence(QStringLiteral("S2"), SeqSoir, Heure(15), Heure(16));
    SequenceAbsence(QStringLiteral("S1"), SeqSoir, Heure(14), Heure(18));
    SequenceAbsence(QStringLiteral("N"), SeqNuit, Heure(20), Heure(23));
    EXPECT_EQ(SA().GetDebutMatin(), Heure(8));
    EXPECT_EQ(SA().GetFinMatin(), Heure(12));
    EXPECT_EQ(SA().GetDebutApresMidi(), Heure(14));
    EXPECT_EQ(SA().GetFinApresMidi(), Heure(16));
}

TEST(SequenceAbsence, OrigineDUnCodePredefini) {
    const std::pair<const char*, TypeOrigineCreationSequenceAbsence> cas[] = {
        {"M1", OCSA_Expl_M1},     {" m3 ", OCSA_Expl_M3},     {"M5", OCSA_Expl_M5},
        {"s0", OCSA_Expl_S0},     {"\tS4\r\n", OCSA_Expl_S4}, {"M6", OCSA_Utilisateur},
        {"S5", OCSA_Utilisateur}, {"M 1", OCSA_Utilisateur},  {"", OCSA_Utilisateur}};
    for (const auto& [code, origine] : cas)
        EXPECT_EQ(TXiSequenceAbsence::OrigineParLibelle(QString::fromLatin1(code)), origine) << code;
}

} // namespace
} // namespace vsm
