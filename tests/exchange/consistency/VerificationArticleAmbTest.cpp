// The correction kinds of the school-base article checks: a rewrite tried
// once then a deletion, a plain deletion, and a repair in place that never
// cures, which must end instead of looping.

#include "exchange/consistency/VerificationArticleAmb.h"

#include "core/meta/FormatageResultat.h"

#include "tests/exchange/consistency/BaseAbsencesEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

bool Marquee(TXiClientServeur_* ATable, uint32_t ANumero) {
    return static_cast<const TypeAbsenceEleve*>(ATable->ContenuParNumero(ANumero))->DemiJourneesBulletin != 0;
}

// Marked absences are faulty; the rewrite clears the mark when ACure.
template <bool ACure>
class TVerificationMarque : public TVerificationArticleAmbCorrectionModification {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification*) override {
        return Marquee(FXiObj, ANumero) ? GenerationErreurStandard(QStringLiteral("marquée"), ANumero) : nullptr;
    }
    void CorrigerArticle(void* AArticle) override {
        if (ACure)
            static_cast<TypeAbsenceEleve*>(AArticle)->DemiJourneesBulletin = 0;
    }
};

class TVerificationMarqueSuppression : public TVerificationArticleAmbCorrectionSuppression {
public:
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification*) override {
        return Marquee(FXiObj, ANumero) ? GenerationErreurStandard(QStringLiteral("marquée"), ANumero) : nullptr;
    }
};

// Asks for a re-test after a repair that changes nothing.
class TVerificationSansFin : public TVerificationArticleAmb {
public:
    int Corrections = 0;
    IPtr<IErreur> Tester(uint32_t ANumero, IOptionsVerification*) override {
        return Marquee(FXiObj, ANumero) ? GenerationErreurStandard(QStringLiteral("marquée"), ANumero) : nullptr;
    }
    IPtr<IErreur> Corriger(uint32_t, IOptionsVerification* AOptions) override {
        if (CorrectionsEpuisees(AOptions))
            return nullptr;
        ++Corrections;
        ReTester(AOptions);
        return nullptr;
    }
};

struct CasCorrection {
    const char* Nom;
    int Genre; // 0 rewrite that cures, 1 rewrite that does not, 2 deletion
    bool Conservee;
    const char* Texte;
};

class CorrectionArticle : public ::testing::TestWithParam<CasCorrection> {};

TEST_P(CorrectionArticle, SelonLeGenre) {
    const CasCorrection& c = GetParam();
    BaseAbsences b;
    const uint32_t eleve = b.Eleve(QStringLiteral("DUPONT"));
    TypeAbsenceEleve a;
    b.Absences().InitialiserArticle(a);
    a.NumeroEleve = eleve;
    a.PlaceDebut = b.Debut;
    a.PlaceFin = b.Debut + 1;
    a.DemiJourneesBulletin = 2;
    const uint32_t marquee = b.Absences().Creer(a);
    a.PlaceDebut = b.Debut + 4;
    a.PlaceFin = b.Debut + 5;
    a.DemiJourneesBulletin = 0;
    const uint32_t saine = b.Absences().Creer(a);

    TVerificationsUnitaires verifications;
    if (c.Genre == 0)
        verifications.push_back(std::make_unique<TVerificationMarque<true>>());
    else if (c.Genre == 1)
        verifications.push_back(std::make_unique<TVerificationMarque<false>>());
    else
        verifications.push_back(std::make_unique<TVerificationMarqueSuppression>());
    IPtr<IErreur> erreur;
    TVerificateurTable::CorrigerUnitaire<TVerificateurTable>(&b.B(), &b.Absences(), erreur, std::move(verifications));

    EXPECT_EQ(b.Absences().ExisteArticle(marquee), c.Conservee);
    if (c.Conservee) {
        EXPECT_FALSE(Marquee(&b.Absences(), marquee));
    }
    EXPECT_TRUE(b.Absences().ExisteArticle(saine));
    ASSERT_TRUE(erreur);
    ASSERT_EQ(erreur->NombreResultats(), 1);
    const QString texte = erreur->Resultats()[0]->Message();
    EXPECT_TRUE(texte.endsWith(QString::fromUtf8(c.Texte) + QChar(0x00A4))) << texte.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CorrectionArticle,
    ::testing::Values(CasCorrection{"ReecritureQuiGuerit", 0, true, "marquée\r\nModification article effectuée"},
                      CasCorrection{"ReecritureSansEffetPuisSuppression", 1, false,
                                    "marquée\r\nModification article effectuée\r\nmarquée\r\n"
                                    "Suppression article effectuée"},
                      CasCorrection{"Suppression", 2, false, "marquée\r\nSuppression article effectuée"}),
    [](const ::testing::TestParamInfo<CasCorrection>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(VerificationArticleAmb, ReparationQuiNeGueritJamaisSArrete) {
    BaseAbsences b;
    const uint32_t eleve = b.Eleve(QStringLiteral("DUPONT"));
    TypeAbsenceEleve a;
    b.Absences().InitialiserArticle(a);
    a.NumeroEleve = eleve;
    a.PlaceDebut = b.Debut;
    a.PlaceFin = b.Debut;
    a.DemiJourneesBulletin = 1;
    b.Absences().Creer(a);

    auto verification = std::make_unique<TVerificationSansFin>();
    TVerificationSansFin* sansFin = verification.get();
    auto verificateur = TVerificateurTable::Creer<TVerificateurTable>(&b.B(), &b.Absences(), false);
    verificateur->AjouterVerificationArticle(std::move(verification));
    IPtr<IOptionsVerification> options = CreerOptionsVerification(OptionsCorrectionManuelle);
    IPtr<IErreur> erreur = verificateur->VerifierSpecifiques(options.get(), nullptr);
    EXPECT_EQ(sansFin->Corrections, TVerificationArticleAmb::NombreMaxCorrections);
    EXPECT_TRUE(erreur);
}

TEST(VerificationArticleAmb, LieeALaBaseScolaire) {
    BaseAbsences b;
    TVerificationSansFin verification;
    verification.Init(&b.B(), &b.Absences());
    EXPECT_EQ(verification.BaseAmb(), &b.B());
}

} // namespace
