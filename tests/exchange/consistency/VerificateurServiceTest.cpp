// The verifier of teaching services: the service tree (parents, part
// services, sub-subjects), teachers, and the period relations of services,
// sub-services and co-taught services.

#include "exchange/consistency/VerificateurService.h"

#include "core/meta/FormatageResultat.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "model/tables/TableAmb_RelationProfMetaMatiere.h"
#include "model/tables/TableAmb_SousMatiere.h"

#include "tests/exchange/consistency/BaseNotesEssai.h"

#include <gtest/gtest.h>

using namespace vsm;
using namespace vsm::essai;

namespace {

QString Texte(IErreur* AErreur) { return AErreur ? TexteDesResultats(AErreur, true, QStringLiteral("\n")) : QString(); }

class Services : public ::testing::Test {
protected:
    Services() {
        Groupe = b.Groupe("G1", {b.FClasse, b.FAutreClasse});
        ServiceGroupe = b.Service(b.FMatiere, 0, Groupe);
    }
    TypeService Lire(uint32_t AService) { return *b.Services().Contenu(AService); }
    uint32_t Ident(uint32_t AService) { return Lire(AService).Ident; }
    void Ecrire(uint32_t AService, const std::function<void(TypeService&)>& AChangement) {
        TypeService s = Lire(AService);
        AChangement(s);
        b.Services().Modifier(AService, s);
    }
    uint32_t Professeur(const char* ANom) { return b.FArticles.Professeur(QString::fromUtf8(ANom)); }

    BaseNotes b;
    uint32_t Groupe = 0, ServiceGroupe = 0;
};

TEST_F(Services, ServicePereCorrige) {
    // A class service pointing at another service is made its own parent.
    Ecrire(b.FService, [&](TypeService& s) { s.IdentServicePere = Ident(b.FServiceAutreClasse); });
    // A part service hanging on the group service of another teacher moves
    // to the group service of its own teacher.
    const uint32_t autreProf = Professeur("Martin");
    TypeService copie = Lire(ServiceGroupe);
    copie.Ident = 0;
    copie.NumeroProfesseur = autreProf;
    const uint32_t groupeAutreProf = b.Services().Creer(copie);
    Ecrire(groupeAutreProf, [&](TypeService& s) { s.IdentServicePere = s.Ident; });
    const uint32_t partie = b.ServicePartie(ServiceGroupe, b.FClasse);
    Ecrire(partie, [&](TypeService& s) { s.NumeroProfesseur = autreProf; });

    IPtr<IErreur> erreur;
    TVerificateurService::VerifierServicePereDeService(&b.B(), erreur);

    EXPECT_EQ(Lire(b.FService).IdentServicePere, Ident(b.FService));
    EXPECT_EQ(Lire(partie).IdentServicePere, Ident(groupeAutreProf));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral(
        "Vérification : Erreur d'autoréférencement service père pour un service classe / groupe entier(e) Maths - 3A")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(
        QStringLiteral("Vérification : Erreur de référencement service père du service partie Maths - G1 / 3A")))
        << texte.toStdString();
    EXPECT_EQ(texte.count(QStringLiteral("Correction de l'ident pére du service effectué")), 2) << texte.toStdString();
}

TEST_F(Services, SousServiceSansPereRecoitUnServiceDeMatiere) {
    const uint32_t sousService = b.SousService(b.FService, "Algèbre");
    const uint32_t autreClasse = b.FArticles.Classe(QStringLiteral("3C"), b.FNiveau);
    Ecrire(sousService, [&](TypeService& s) { s.NumeroClasse = autreClasse; });

    IPtr<IErreur> erreur;
    TVerificateurService::VerifierServicePereDeService(&b.B(), erreur);

    const uint32_t cree = b.Services().ChercherService(GS_Matiere, b.FMatiere, autreClasse, 0, b.FProf);
    ASSERT_NE(cree, 0u) << Texte(erreur.get()).toStdString();
    EXPECT_EQ(Lire(cree).IdentServicePere, Ident(cree));
    EXPECT_EQ(Lire(sousService).IdentServicePere, Ident(cree));
}

TEST_F(Services, PartieSansServiceDeGroupeNeFaitPasPerdreDeNotes) {
    // Part services of a subject without group service: the one without
    // grades goes, the one with grades stays.
    const uint32_t physique = b.Matiere("Physique", b.FMetaMatiere);
    const uint32_t pereAbsent = b.Service(physique, 0, Groupe);
    const uint32_t vide = b.ServicePartie(pereAbsent, b.FAutreClasse);
    const uint32_t notee = b.ServicePartie(pereAbsent, b.FClasse);
    const uint32_t devoir = b.Devoir(notee);
    b.Note(devoir, b.FEleves[0], N(15));
    b.SupprimerServiceBrut(pereAbsent);

    IPtr<IErreur> erreur;
    TVerificateurService::VerifierServicePereDeService(&b.B(), erreur);

    const QString texte = Texte(erreur.get());
    EXPECT_FALSE(b.Services().ExisteArticle(vide)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Suppression du service car non correction de l'ident pére du service")))
        << texte.toStdString();
    ASSERT_TRUE(b.Services().ExisteArticle(notee));
    EXPECT_EQ(b.NotesDe(devoir).size(), 1u);
    EXPECT_TRUE(texte.contains(QStringLiteral("Non Correction et non suppression de l'ident pére du service")))
        << texte.toStdString();
}

TEST_F(Services, ServicePartieManquantCree) {
    const uint32_t troisC = b.FArticles.Classe(QStringLiteral("3C"), b.FNiveau);
    const uint32_t groupe = b.Groupe("G2", {b.FClasse, b.FAutreClasse, troisC});
    const uint32_t service = b.Service(b.FMatiere, 0, groupe);
    b.ServicePartie(service, b.FClasse);
    b.ServicePartie(service, troisC);

    IPtr<IErreur> erreur;
    TVerificateurService::VerifierServicesPartiesDeServiceEnGroupe(&b.B(), erreur);

    const uint32_t cree = b.Services().ChercherService(GS_Matiere, b.FMatiere, b.FAutreClasse, groupe, b.FProf);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(Lire(cree).IdentServicePere, Ident(service));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("Service partie manquant pour le service Maths - G2")))
        << texte.toStdString();
    EXPECT_TRUE(
        texte.contains(QStringLiteral("Création du service partie depuis un service en groupe entier Maths - G2 / 3B")))
        << texte.toStdString();
    // The group of the fixture has its two part services missing as well.
    EXPECT_NE(b.Services().ChercherService(GS_Matiere, b.FMatiere, b.FClasse, Groupe, b.FProf), 0u);
}

TEST_F(Services, ProfesseurDisparuRemplaceParLeProfPrincipal) {
    const uint32_t principal = Professeur("Principal");
    TXiClasse& classes = b.FBase.Xi<TXiClasse>();
    TypeClasse c = *classes.Contenu(b.FClasse);
    c.NumeroProfPrincipal = principal;
    classes.Modifier(b.FClasse, c);
    const uint32_t parti = Professeur("Parti");
    Ecrire(b.FService, [&](TypeService& s) { s.NumeroProfesseur = parti; });
    Ecrire(b.FServiceAutreClasse, [&](TypeService& s) { s.NumeroProfesseur = parti; });
    b.FBase.Xi<TXiProfesseur>().SupprimerArticle(parti);

    IPtr<IErreur> erreur;
    TVerificateurService::VerifierProfesseurDeService(&b.B(), erreur);

    EXPECT_EQ(Lire(b.FService).NumeroProfesseur, principal);
    // The other class has no principal teacher: its service goes.
    EXPECT_FALSE(b.Services().ExisteArticle(b.FServiceAutreClasse));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("Erreur de référencement sur le numéro professeur")))
        << texte.toStdString();
}

TEST_F(Services, SousMatiereRameneeDansLaMatiereDuPere) {
    const uint32_t sousService = b.SousService(b.FService, "Algèbre");
    const uint32_t physique = b.Matiere("Physique", b.FMetaMatiere);
    TXiSousMatiere& sousMatieres = b.FBase.Xi<TXiSousMatiere>();
    TypeSousMatiere sm;
    sm.NumeroMatiereMere = physique;
    sm.Libelle = QStringLiteral("Optique");
    const uint32_t optique = sousMatieres.Creer(sm);
    Ecrire(sousService, [&](TypeService& s) { s.NumeroMatiere = optique; });

    IPtr<IErreur> erreur;
    TVerificateurService::VerifierSousMatiereDeSousService(&b.B(), erreur);

    const TypeSousMatiere* nouvelle = sousMatieres.Contenu(Lire(sousService).NumeroMatiere);
    ASSERT_TRUE(nouvelle);
    EXPECT_EQ(nouvelle->NumeroMatiereMere, b.FMatiere);
    EXPECT_EQ(nouvelle->Libelle, QStringLiteral("Optique"));
    EXPECT_TRUE(
        Texte(erreur.get()).contains(QStringLiteral("La sous-matière n'existe pas dans la matière du service")));
}

TEST_F(Services, PartieHorsDesClassesDuGroupeSupprimee) {
    const uint32_t troisC = b.FArticles.Classe(QStringLiteral("3C"), b.FNiveau);
    const uint32_t horsGroupe = b.ServicePartie(ServiceGroupe, troisC);
    const uint32_t dansGroupe = b.ServicePartie(ServiceGroupe, b.FClasse);

    IPtr<IErreur> erreur;
    TVerificateurService::VerifierClasseDeServicePartie(&b.B(), erreur);

    EXPECT_FALSE(b.Services().ExisteArticle(horsGroupe));
    EXPECT_TRUE(b.Services().ExisteArticle(dansGroupe));
    const QString texte = Texte(erreur.get());
    EXPECT_EQ(
        texte.count(QStringLiteral("La classe du service partie ne fait pas partie des classes du groupe du service")),
        1)
        << texte.toStdString();
}

TEST_F(Services, LienProfesseurMetaMatiereCree) {
    IPtr<IErreur> erreur;
    TVerificateurService::VerifierRelationProfMetaMatiere(&b.B(), erreur);

    // One level, one teacher: the first service creates the link the others share.
    EXPECT_NE(b.FBase.Xi<TXiRelationProfMetaMatiere>().ChercherRelation(b.FMetaMatiere, b.FNiveau, b.FProf), 0u);
    const QString texte = Texte(erreur.get());
    EXPECT_EQ(texte.count(QStringLiteral("Le professeur du service n'est pas lié à la méta-matière du service")), 1)
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Créations de 1 relations prof-méta-matières"))) << texte.toStdString();
}

TEST_F(Services, RattachementHorsServicePartieRetire) {
    Ecrire(b.FService, [&](TypeService& s) { s.IdentServiceRattachement = Ident(b.FServiceAutreClasse); });

    IPtr<IErreur> erreur;
    TVerificationsUnitaires verifications;
    verifications.push_back(std::make_unique<TVerificateurServiceDeRattachement>());
    TVerificateurTable::CorrigerUnitaire<TVerificateurService>(&b.B(), &b.Services(), erreur, std::move(verifications));

    EXPECT_EQ(Lire(b.FService).IdentServiceRattachement, 0u);
    EXPECT_TRUE(Texte(erreur.get())
                    .contains(QStringLiteral(
                        "Le service possède un service de rattachement alors qu'il n'est pas un service partie.")));
}

// ---- Grading periods ---------------------------------------------------------------------------------------

class PeriodesServices : public Services {
protected:
    PeriodesServices() { T3 = b.Periode("Trimestre 3"); }
    uint32_t T3 = 0;
};

TEST_F(PeriodesServices, SousServiceDansLesPeriodesDuPere) {
    const uint32_t sousService = b.SousService(b.FService, "Algèbre");
    b.RelationPeriode(b.FT1, b.FService, false);
    b.RelationPeriode(b.FT1, sousService, true);
    b.RelationPeriode(b.FT2, sousService, true);
    b.RelationPeriode(T3, sousService, true);

    IPtr<IErreur> erreur;
    TVerificateurService::VerifierPeriodeNotationActive(&b.B(), erreur);

    // Period 1 is activated on the parent, period 2 created; period 3 waits for the next run.
    ASSERT_TRUE(b.Relation(b.FT1, b.FService));
    EXPECT_TRUE(b.Relation(b.FT1, b.FService)->PeriodeActive);
    ASSERT_TRUE(b.Relation(b.FT2, b.FService));
    EXPECT_FALSE(b.Relation(T3, b.FService));
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("Période de notation éronnée pour le sous service")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Créations de 1 RelationPeriodeNotation. Activations de 1 période(s) de "
                                              "notation(s). ")))
        << texte.toStdString();
}

TEST_F(PeriodesServices, CoEnseignementActiveLesSousServices) {
    Ecrire(b.FService, [](TypeService& s) { s.EstEnCoEnseignement = true; });
    const uint32_t sousService = b.SousService(b.FService, "Co-enseignement");
    b.RelationPeriode(b.FT1, b.FService, true);
    b.RelationPeriode(b.FT2, b.FService, true);
    b.RelationPeriode(b.FT1, sousService, true);
    b.RelationPeriode(b.FT2, sousService, false);

    IPtr<IErreur> erreur;
    TVerificateurService::VerifierPeriodeNotationActive(&b.B(), erreur);

    EXPECT_TRUE(b.Relation(b.FT2, sousService)->PeriodeActive);
    EXPECT_TRUE(Texte(erreur.get())
                    .contains(QStringLiteral("Le service en co-enseignement possède des périodes de notations actives "
                                             "qui ne sont pas activées pour ses "
                                             "sous-services.")));
}

TEST_F(PeriodesServices, RelationsManquantesCreees) {
    // Grades of the second trimester are closed for the class.
    TypeBulletin bulletin;
    b.FBase.Xi<TXiBulletin>().InitialiserArticle(bulletin);
    TypeRelationPeriodeNotationClasse cloture;
    b.FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(cloture);
    cloture.NumeroBulletin = b.FBase.Xi<TXiBulletin>().Creer(bulletin);
    cloture.NumeroClasse = b.FClasse;
    cloture.NumeroPeriodeNotation = b.FT2;
    cloture.NoteCloturee = true;
    b.FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(cloture);
    // A sub-service follows its parent's activity and options.
    const uint32_t sousService = b.SousService(b.FService, "Algèbre");

    IPtr<IErreur> erreur;
    TVerificateurService::VerifierRelationPeriodeNotationService(&b.B(), erreur);

    for (uint32_t periode : {0u, b.FT1, b.FT2, T3})
        EXPECT_TRUE(b.Relation(periode, b.FService)) << periode;
    EXPECT_TRUE(b.Relation(b.FT1, b.FService)->PeriodeActive);
    EXPECT_FALSE(b.Relation(b.FT2, b.FService)->PeriodeActive);
    // No period-0 relation for a sub-service, and none for a part service.
    EXPECT_FALSE(b.Relation(0, sousService));
    ASSERT_TRUE(b.Relation(b.FT1, sousService));
    EXPECT_FALSE(b.Relation(b.FT2, sousService)->PeriodeActive);
    const QString texte = Texte(erreur.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("Il manque au moins une relation période notation service")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Creation de 4 relation(s) périodes(s) notation(s) service(s)")))
        << texte.toStdString();

    IPtr<IErreur> seconde;
    TVerificateurService::VerifierRelationPeriodeNotationService(&b.B(), seconde);
    EXPECT_FALSE(seconde) << Texte(seconde.get()).toStdString();
}

} // namespace
