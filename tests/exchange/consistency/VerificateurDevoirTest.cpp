// The verifiers of assessments and of their links to services: missing links
// of a group assessment, an assessment whose service is gone, the grading
// periods of a link, and an assessment left on a subject service split into
// sub-services.

#include "exchange/consistency/VerificateurDevoir.h"
#include "exchange/consistency/VerificateurRelationDevoirService.h"

#include "core/meta/FormatageResultat.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_SousMatiere.h"

#include "tests/exchange/consistency/BaseNotesEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

QString Texte(IErreur* AErreur) { return AErreur ? TexteDesResultats(AErreur, true, QStringLiteral("\n")) : QString(); }

// The fixture's class service and a group of its class and the other class,
// with a group service and its two part services. Trimestre 1 and Semestre 1
// are the official first periods.
class Devoirs : public ::testing::Test {
protected:
    Devoirs() {
        TXiPeriodeNotation& periodes = b.FBase.Xi<TXiPeriodeNotation>();
        periodes.SetNumeroPeriodeOfficielle(b.FT1, pnTrimestre1);
        S1 = b.Periode("Semestre 1");
        periodes.SetNumeroPeriodeOfficielle(S1, pnSemestre1);
        Groupe = b.Groupe("G1", {b.FClasse, b.FAutreClasse});
        ServiceGroupe = b.Service(b.FMatiere, 0, Groupe);
        PartieA = b.ServicePartie(ServiceGroupe, b.FClasse);
        PartieB = b.ServicePartie(ServiceGroupe, b.FAutreClasse);
    }
    void SetGenreNotation(uint32_t AClasse, TypeGenreNotation AGenre) {
        TXiClasse& classes = b.FBase.Xi<TXiClasse>();
        TypeClasse c = *classes.Contenu(AClasse);
        c.GenreNotation = AGenre;
        classes.Modifier(AClasse, c);
    }
    // An assessment of AService carrying links to ALiens only, in Trimestre 1.
    uint32_t DevoirAvecLiens(uint32_t AService, std::vector<uint32_t> ALiens) {
        std::vector<uint32_t> p1(ALiens.size(), b.FT1), p2(ALiens.size(), 0);
        uint32_t numero = 0;
        b.FDevoirs->Creer(AService, J(10, 6), N(1), false, false, false, QString(), N(20), false, J(10, 6),
                          uint32_t(ALiens.size()), ALiens, p1, p2, numero);
        return numero;
    }

    BaseNotes b;
    uint32_t S1 = 0, Groupe = 0, ServiceGroupe = 0, PartieA = 0, PartieB = 0;
};

TEST_F(Devoirs, LienManquantDUnDevoirDeGroupeCreeAvecLaPeriodeDeLaClasse) {
    SetGenreNotation(b.FAutreClasse, TypeGenreNotation::Semestrielle);
    const uint32_t devoir = DevoirAvecLiens(ServiceGroupe, {PartieA});
    // A sound assessment of the class service is left alone.
    b.Devoir();

    IPtr<IErreur> erreur;
    TVerificateurDevoir::VerifierRelationDevoirServiceDeDevoir(&b.B(), erreur);

    const uint32_t cree = b.Liens().ChercherParDevoirEtService(devoir, PartieB);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(b.Liens().Contenu(cree)->NumeroPeriodeNotationPrincipale, S1);
    EXPECT_EQ(b.Liens().Contenu(cree)->NumeroPeriodeNotationSecondaire, 0u);
    const QString texte = Texte(erreur.get());
    EXPECT_EQ(texte.count(QStringLiteral("RelationsDevoirService manquantes")), 1) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("1 RelationsDevoirService manquantes"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("1 RelationDevoirService créée(s). "))) << texte.toStdString();

    // Once repaired, a second run finds nothing and leaves the error alone.
    IPtr<IErreur> seconde;
    TVerificateurDevoir::VerifierRelationDevoirServiceDeDevoir(&b.B(), seconde);
    EXPECT_FALSE(seconde) << Texte(seconde.get()).toStdString();
}

TEST_F(Devoirs, SansServicesNiBaseLesVerificateursNeLevaientRien) {
    IPtr<IErreur> erreur;
    TVerificateurDevoir::VerifierServiceDeDevoir(nullptr, erreur);
    EXPECT_FALSE(erreur);
    // A base whose services cannot be reached: the failed repair is reported.
    const uint32_t devoir = DevoirAvecLiens(ServiceGroupe, {PartieA});
    TSetupBaseXi::DefinirProxies(&b.FBase, nullptr);
    TVerificateurDevoir::VerifierRelationDevoirServiceDeDevoir(&b.B(), erreur);
    EXPECT_TRUE(Texte(erreur.get()).contains(QStringLiteral("1 RelationDevoirService non créées.")))
        << Texte(erreur.get()).toStdString();
    EXPECT_EQ(b.Liens().ChercherParDevoirEtService(devoir, PartieB), 0u);
}

struct CasServiceDisparu {
    const char* Nom;
    bool LienVersPartie;      // a link to the class-part service of the class, whose group includes the graded students
    bool LienVersAutreClasse; // a link to the other class's service, where the graded students are not
    const char* Message;
    bool Deplace;
};

class ServiceDisparu : public Devoirs, public ::testing::WithParamInterface<CasServiceDisparu> {};

TEST_P(ServiceDisparu, DeplaceOuSupprime) {
    const CasServiceDisparu& c = GetParam();
    // A class service of its own, so that the fixture's services stay.
    const uint32_t service = b.Service(b.Matiere("Physique", b.FMetaMatiere), b.FClasse, 0);
    std::vector<uint32_t> liens{service};
    if (c.LienVersAutreClasse)
        liens.push_back(b.FServiceAutreClasse);
    if (c.LienVersPartie)
        liens.push_back(PartieA);
    const uint32_t devoir = DevoirAvecLiens(service, liens);
    b.Note(devoir, b.FEleves[0], N(12));
    b.Note(devoir, b.FEleves[1], N(8));
    b.SupprimerServiceBrut(service);

    IPtr<IErreur> erreur;
    TVerificateurDevoir::VerifierServiceDeDevoir(&b.B(), erreur);

    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("Le service du devoir est inexistant."))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8(c.Message))) << texte.toStdString();
    if (c.Deplace) {
        ASSERT_TRUE(b.Devoirs().ExisteArticle(devoir));
        EXPECT_EQ(b.LireDevoir(devoir).NumeroService, PartieA);
    } else {
        EXPECT_FALSE(b.Devoirs().ExisteArticle(devoir));
        EXPECT_TRUE(b.NotesDe(devoir).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ServiceDisparu,
    ::testing::Values(CasServiceDisparu{"VersLaPartieDuGroupe", true, true,
                                        "Le champs NumeroService a été corrigé pour le devoir", true},
                      CasServiceDisparu{"SansLien", false, false, "Suppression du devoir.", false},
                      CasServiceDisparu{"ElevesHorsDuService", false, true, "Suppression du devoir.", false}),
    [](const ::testing::TestParamInfo<CasServiceDisparu>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(Devoirs, DevoirSurUnServiceAvecSousServices) {
    const uint32_t sousService = b.SousService(b.FService, "Algèbre");
    const uint32_t deplace = DevoirAvecLiens(b.FService, {b.FService, sousService});
    const uint32_t reste = DevoirAvecLiens(b.FService, {b.FService});
    const uint32_t lienDeplace = b.Liens().ChercherParDevoirEtService(deplace, b.FService);
    const uint32_t lienReste = b.Liens().ChercherParDevoirEtService(reste, b.FService);

    IPtr<IErreur> erreur;
    TVerificateurRelationDevoirService::VerifierCoeherenceServiceDeRelation(&b.B(), erreur);

    const QString texte = Texte(erreur.get());
    EXPECT_EQ(texte.count(QStringLiteral("La relation porte sur un service avec des sous-services.")), 2)
        << texte.toStdString();
    // Already on a sub-service: only the link on the subject service goes.
    EXPECT_FALSE(b.Liens().ExisteArticle(lienDeplace));
    EXPECT_NE(b.Liens().ChercherParDevoirEtService(deplace, sousService), 0u);
    EXPECT_TRUE(texte.contains(
        QStringLiteral("Déplacement du devoir vers un sous-service et suppression de la relation effectué")))
        << texte.toStdString();
    // No sub-service carries it: nothing is lost, the failure is reported.
    EXPECT_TRUE(b.Liens().ExisteArticle(lienReste));
    EXPECT_TRUE(texte.contains(QStringLiteral("Impossible de déplacer le devoir vers un sous-service.")))
        << texte.toStdString();
}

TEST_F(Devoirs, SousServiceInactifDansLaPeriodeNeComptePas) {
    const uint32_t sousService = b.SousService(b.FService, "Algèbre");
    b.RelationPeriode(b.FT1, sousService, false);
    DevoirAvecLiens(b.FService, {b.FService});

    IPtr<IErreur> erreur;
    TVerificateurRelationDevoirService::VerifierCoeherenceServiceDeRelation(&b.B(), erreur);
    EXPECT_FALSE(erreur) << Texte(erreur.get()).toStdString();
}

// The checks of the declared list, run one at a time the way an entry point would.
template <class C>
IPtr<IErreur> Lancer(BaseNotes& ABase) {
    IPtr<IErreur> erreur;
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<C>());
    TVerificateurTable::CorrigerUnitaire<TVerificateurRelationDevoirService>(&ABase.B(), &ABase.Liens(), erreur,
                                                                             std::move(verifications));
    return erreur;
}

TEST_F(Devoirs, PeriodesDuLienCreeesOuActivees) {
    const uint32_t devoir = DevoirAvecLiens(b.FService, {b.FService});
    b.RelationPeriode(b.FT1, b.FService, false);
    // A link without principal period on a subject service needs relations for period 0.
    const uint32_t autre = DevoirAvecLiens(b.FServiceAutreClasse, {b.FServiceAutreClasse});
    TypeRelationDevoirService l =
        *b.Liens().Contenu(b.Liens().ChercherParDevoirEtService(autre, b.FServiceAutreClasse));
    const uint32_t lienSansPeriode = b.Liens().ChercherParDevoirEtService(autre, b.FServiceAutreClasse);
    l.NumeroPeriodeNotationPrincipale = 0;
    // The table refuses a link without principal period; an old base may hold one.
    b.Liens().ModifierArticle(lienSansPeriode, &l);

    IPtr<IErreur> erreur = Lancer<TVerificateurPeriodeNotationDeRelation>(b);

    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("La période notation principale n'est pas active")))
        << texte.toStdString();
    const QString secondaire = QStringLiteral("Il n'y a pas de RelationPeriodeNotationService pour la période "
                                              "secondaire (0) et le service (%1)")
                                   .arg(b.FServiceAutreClasse);
    const QString principale = QStringLiteral("Il n'y a pas de RelationPeriodeNotationService pour la période "
                                              "principale (0) et le service (%1)")
                                   .arg(b.FServiceAutreClasse);
    ASSERT_TRUE(texte.contains(secondaire)) << texte.toStdString();
    ASSERT_TRUE(texte.contains(principale)) << texte.toStdString();
    EXPECT_LT(texte.indexOf(secondaire), texte.indexOf(principale));
    ASSERT_TRUE(b.Relation(b.FT1, b.FService));
    EXPECT_TRUE(b.Relation(b.FT1, b.FService)->PeriodeActive);
    EXPECT_TRUE(b.Relation(0, b.FServiceAutreClasse));
    (void)devoir;
}

TEST_F(Devoirs, LienIncoherentAvecLeServiceDuDevoir) {
    // Students of the class are graded: an assessment of the other class's
    // service that is also linked to the class service moves there; one whose
    // students are not in the linked service keeps its service and loses that link.
    const uint32_t deplace = DevoirAvecLiens(b.FServiceAutreClasse, {b.FServiceAutreClasse});
    const uint32_t lienDeplace = b.Lien(deplace, b.FService, b.FT1);
    b.Note(deplace, b.FEleves[0], N(10));
    const uint32_t garde = DevoirAvecLiens(b.FService, {b.FService});
    b.Note(garde, b.FEleves[0], N(10));
    const uint32_t lienIncoherent = b.Lien(garde, b.FServiceAutreClasse, b.FT1);

    IPtr<IErreur> erreur = Lancer<TVerificateurServiceRelationDevoirService>(b);

    EXPECT_EQ(b.LireDevoir(deplace).NumeroService, b.FService);
    EXPECT_TRUE(b.Liens().ExisteArticle(lienDeplace));
    EXPECT_EQ(b.LireDevoir(garde).NumeroService, b.FService);
    EXPECT_FALSE(b.Liens().ExisteArticle(lienIncoherent));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("NumeroService incohérent"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Suppression article effectuée"))) << texte.toStdString();
}

} // namespace
