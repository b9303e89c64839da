// Report-card templates: a new template's layout and letterhead, the one
// built-in standard template and its protection, the lookups.

#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/Type_BlocsPiedDeBulletin.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;

TEST(BlocsPiedDeBulletin, Libelles) {
    const std::pair<int, const char*> cas[] = {{BPB_VieScolaire, "Vie scolaire"},
                                               {BPB_Orientation, "Orientations"},
                                               {BPB_Certificat, "Certificats délivrés"},
                                               {BPB_Competence, "Compétences"},
                                               {BPB_AppreciationCDC, "Appréciations du conseil de classe"},
                                               {BPB_Commentaire, "Commentaires"},
                                               {BPB_Stages, "Stages"},
                                               {BPB_Signataire, "Fonction du signataire"},
                                               {BPB_BulletinDeClasse, "Bulletin de classe"},
                                               {9, "avant"}};
    for (const auto& [valeur, libelle] : cas) {
        QString texte = QStringLiteral("avant");
        LibelleBlocPiedDeBulletin(TypeBlocsPiedDeBulletin(valeur), texte);
        EXPECT_EQ(texte, QString::fromUtf8(libelle)) << valeur;
    }
}

TEST(NomBulletin, Standard) {
    const std::pair<const char*, bool> cas[] = {
        {"Standard", true}, {"STANDARD", true}, {"standard", true}, {"Standards", false}, {"", false}};
    for (const auto& [nom, attendu] : cas)
        EXPECT_EQ(TXiBulletin::EstNomStandard(QString::fromUtf8(nom)), attendu) << nom;
}

class Bulletins : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    TXiBulletin& Table() { return FBase.Xi<TXiBulletin>(); }
    TXiEntete& Entetes() { return FBase.Xi<TXiEntete>(); }
    uint32_t Entete(const QString& ALibelle) {
        TypeEnteteCP e;
        Entetes().InitialiserArticle(e);
        e.Libelle = ALibelle;
        return Entetes().Creer(e);
    }
    TypeBulletin Nouveau(const QString& ANom, uint32_t AEntete) {
        TypeBulletin b;
        Table().InitialiserArticle(b);
        b.Nom = ANom;
        b.NumeroEntete = AEntete;
        return b;
    }
    uint32_t Bulletin(const QString& ANom, uint32_t AEntete, TypeOrigineCreationBulletin AOrigine = OCB_Utilisateur) {
        TypeBulletin b = Nouveau(ANom, AEntete);
        b.OrigineCreation = AOrigine;
        return Table().Creer(b);
    }
    // What the initial-article manager does when a base is opened.
    uint32_t Standard(uint32_t AEntete) {
        const uint32_t n = Bulletin(TXiBulletin::NomStandard(), AEntete, OCB_Pre_Standard);
        Table().AjouterArticleInitial(n);
        Table().SetNumeroBulletinStandard(n);
        return n;
    }
};

TEST_F(Bulletins, NouveauBulletin) {
    TypeBulletin b;
    b.AfficherECTS = true;
    Table().InitialiserArticle(b);
    EXPECT_EQ(b.OrigineCreation, OCB_Utilisateur);
    EXPECT_EQ(b.Titre, QStringLiteral("Bulletin du <<Période>>"));
    EXPECT_EQ(b.NomEntete, QStringLiteral("ORVANDEL"));
    EXPECT_EQ(b.AfficherDestinataire, AD_AfficherAdresse);
    EXPECT_EQ(b.NomSignataire, QStringLiteral("Le chef d'établissement"));
    EXPECT_EQ(b.NomCoSignataire, QStringLiteral("Le chef d'établissement-adjoint"));
    EXPECT_FALSE(b.AfficherECTS);
    EXPECT_TRUE(b.Nom.isEmpty());
    const bool vrais[] = {b.AfficherEnTete,         b.AfficherNaissance,        b.AfficherEffectif,
                          b.AfficherProfPrincipal,  b.DestinataireFormatEnveloppe, b.AfficherMoyenneEleve,
                          b.AfficherMoyenneEleveEnGras, b.AfficherMoyenneClasse, b.AfficherMoyenneGenerale,
                          b.AfficherAbsences_Pied,  b.AfficherRetards_Pied,     b.OrientationPortrait};
    for (bool v : vrais)
        EXPECT_TRUE(v);
    EXPECT_FALSE(b.EvolutionEleve.Affiche);
    EXPECT_EQ(b.EvolutionEleve.GenreEvolution, TypeModeCalculEvolution::ASaisir);

    // Three teacher appreciations, only the first printed.
    EXPECT_EQ(b.NombreAppreciations, 3u);
    const std::pair<const char*, bool> appreciations[] = {
        {"Appréciations", true}, {"Progression", false}, {"Conseil", false}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b.Appreciations[i].IntituleBulletin, QString::fromUtf8(appreciations[i].first)) << i;
        EXPECT_EQ(b.Appreciations[i].Affiche, appreciations[i].second) << i;
    }
    // Of the general appreciations, the overall one and the counsellor's are printed.
    EXPECT_EQ(b.NombreAppreciationsGenerales, 3u);
    const std::tuple<TypeAppreciationGenerale, const char*, bool> generales[] = {
        {AG_Assiduite, "Assiduité", false},
        {AG_Autonomie, "Autonomie", false},
        {AG_Globale, "Appréciation globale", true},
        {AG_Commentaire1, "Compliments - Encouragements - Félicitations", false},
        {AG_Commentaire2, "Avertissement - Blâme", false},
        {AG_Commentaire3, "Commentaire", false},
        {AG_CPE, "Appréciation CPE", true},
        {AG_Mention, "Mentions", false}};
    for (const auto& [g, intitule, affiche] : generales) {
        EXPECT_EQ(b.AppreciationsGenerales[g].IntituleBulletin, QString::fromUtf8(intitule)) << g;
        EXPECT_EQ(b.AppreciationsGenerales[g].Affiche, affiche) << g;
    }
    const std::pair<const TypeIntituleBulletin&, const char*> certificats[] = {
        {b.ASSR, "Attestation Scolaire de Sécurité Routière "},
        {b.B2I, "Brevet Informatique et Internet"},
        {b.AFPS, "Unité d'enseignement \"Prévention et secours civiques de niveau 1\""}};
    for (const auto& [c, intitule] : certificats) {
        EXPECT_EQ(c.IntituleBulletin, QString::fromUtf8(intitule));
        EXPECT_FALSE(c.Affiche);
    }
    for (int g = CO_Aucune; g <= CO_OrientationEffective; ++g) {
        const bool attendu = g == CO_DemandeFamilleT2 || g == CO_DemandeFamilleT3 || g == CO_AvisConseil ||
                             g == CO_DecisionConseil;
        EXPECT_EQ(b.OrientationVisible[g], attendu) << g;
    }
    for (bool pilier : b.AffichageCompetence.AfficherPilier)
        EXPECT_FALSE(pilier);
    for (const TypeEsthetiqueBulletin& bloc : b.EsthetiqueBulletin) {
        EXPECT_FALSE(bloc.AvecCadre);
        EXPECT_EQ(bloc.CouleurFond, 0x00FFFFFF);
    }
}

TEST_F(Bulletins, EnteteDuNouveauBulletin) {
    // No principal letterhead yet: the template has none, which a template may not keep.
    TypeBulletin b = Nouveau(QStringLiteral("Sans en-tête"), 0);
    Table().InitialiserArticle(b);
    EXPECT_EQ(b.NumeroEntete, 0u);
    b.Nom = QStringLiteral("Sans en-tête");
    EXPECT_THROW(Table().Creer(b), EExceptionReferencementInvalide);
    b.NumeroEntete = 99;
    EXPECT_THROW(Table().Creer(b), EExceptionReferencementInvalide);
    EXPECT_EQ(Table().NombreArticles(), 0u);

    Entete(QStringLiteral("Secondaire"));
    const uint32_t principal = Entete(QStringLiteral("Principal"));
    Entetes().SetNumeroEntetePrincipal(principal);
    Table().InitialiserArticle(b);
    EXPECT_EQ(b.NumeroEntete, principal);
    b.Nom = QStringLiteral("Avec en-tête");
    EXPECT_NE(Table().Creer(b), 0u);
    // A letterhead in use stays.
    EXPECT_THROW(Entetes().Supprimer(principal), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Bulletins, NomsUniquesEtUnSeulStandard) {
    const uint32_t entete = Entete(QStringLiteral("Principal"));
    const uint32_t perso = Bulletin(QStringLiteral("Trimestre"), entete);
    EXPECT_EQ(Table().ChercherArticleInitial(OCB_Pre_Standard), 0u);
    const uint32_t standard = Bulletin(TXiBulletin::NomStandard(), entete, OCB_Pre_Standard);
    EXPECT_EQ(Table().ChercherArticleInitial(OCB_Pre_Standard), standard);
    EXPECT_EQ(Table().ChercherArticleInitial(OCB_Utilisateur), 0u);
    EXPECT_THROW(Bulletin(QStringLiteral("Autre standard"), entete, OCB_Pre_Standard), EExceptionCreationImpossible);
    EXPECT_THROW(Bulletin(QStringLiteral("TRIMESTRE"), entete), EExceptionCreationImpossible);
    TypeBulletin b;
    Table().LireArticle(perso, b);
    b.Nom = QStringLiteral("standard");
    EXPECT_THROW(Table().Modifier(perso, b), EExceptionModificationImpossible);
    EXPECT_EQ(Table().NombreArticles(), 2u);
}

TEST_F(Bulletins, LeStandardEnregistreEstProtege) {
    const uint32_t entete = Entete(QStringLiteral("Principal"));
    const uint32_t perso = Bulletin(QStringLiteral("Trimestre"), entete);
    const uint32_t standard = Standard(entete);
    EXPECT_EQ(Table().NumeroBulletinStandard(), standard);
    EXPECT_FALSE(Table().AjouterArticleInitial(standard));
    const std::tuple<const char*, uint32_t, bool> cas[] = {
        {"utilisateur", perso, true}, {"standard", standard, false}};
    for (const auto& [quoi, numero, permis] : cas) {
        EXPECT_EQ(Table().EstModifiable(numero), permis) << quoi;
        EXPECT_EQ(Table().EstSupprimable(numero), permis) << quoi;
    }
    // Emptied, the table forgets the registration until the manager runs again.
    Table().Vider();
    EXPECT_EQ(Table().NumeroBulletinStandard(), 0u);
    EXPECT_FALSE(Table().EstArticleInitial(standard));
    const uint32_t suivant = Bulletin(QStringLiteral("Trimestre"), entete);
    EXPECT_EQ(suivant, perso);
    EXPECT_TRUE(Table().EstModifiable(standard));
}

TEST_F(Bulletins, UnEnregistrementAnnuleNeProtegePlusRien) {
    const uint32_t entete = Entete(QStringLiteral("Principal"));
    Table().DebuterTransaction();
    const uint32_t standard = Standard(entete);
    Table().Annuler();
    EXPECT_EQ(Table().NumeroBulletinStandard(), 0u);
    EXPECT_FALSE(Table().ExisteArticle(standard));
    // The number freed by the cancelled creation goes to a template of the user,
    // which stays the user's to change.
    const uint32_t perso = Bulletin(QStringLiteral("Trimestre"), entete);
    EXPECT_EQ(perso, standard);
    EXPECT_TRUE(Table().EstModifiable(perso));
    EXPECT_TRUE(Table().EstSupprimable(perso));

    Table().DebuterTransaction();
    const uint32_t valide = Standard(entete);
    Table().Valider();
    EXPECT_FALSE(Table().EstModifiable(valide));
}

TEST_F(Bulletins, Lectures) {
    const uint32_t entete = Entete(QStringLiteral("Principal"));
    TypeBulletin b = Nouveau(QStringLiteral("Semestre"), entete);
    b.EvolutionEleve.Tolerance = 5;
    b.Appreciations[2].Affiche = true;
    b.AppreciationsGenerales[AG_Assiduite].Affiche = true;
    b.AppreciationsGenerales[AG_Mention].Affiche = true; // beyond the three counted
    const uint32_t n = Table().Creer(b);
    const uint32_t neuf = Bulletin(QStringLiteral("Neuf"), entete);
    const uint32_t absent = 99;

    QString texte = QStringLiteral("avant");
    Table().GetNom(n, texte);
    EXPECT_EQ(texte, QStringLiteral("Semestre"));
    Table().GetNom(absent, texte);
    EXPECT_TRUE(texte.isEmpty());
    EXPECT_EQ(Table().GetToleranceEvolution(n), 5u);
    EXPECT_EQ(Table().GetToleranceEvolution(absent), 0u);

    const std::tuple<uint32_t, int32_t, const char*, bool> appreciations[] = {
        {n, 1, "Appréciations", true}, {n, 2, "Progression", false}, {n, 3, "Conseil", true},
        {n, 4, "", false},             {n, 0, "", false},            {absent, 1, "", false}};
    for (const auto& [numero, indice, intitule, affiche] : appreciations) {
        texte = QStringLiteral("avant");
        Table().GetIntituleAppreciation(numero, indice, texte);
        EXPECT_EQ(texte, QString::fromUtf8(intitule)) << numero << " " << indice;
        EXPECT_EQ(Table().EstAppreciationAffichee(numero, indice), affiche) << numero << " " << indice;
    }
    const std::tuple<uint32_t, int32_t, int32_t> nombres[] = {{n, 2, 2}, {neuf, 1, 1}, {absent, 0, 0}};
    for (const auto& [numero, profs, generales] : nombres) {
        EXPECT_EQ(Table().NombreAppreciationsAffichees(numero), profs) << numero;
        EXPECT_EQ(Table().NombreAppreciationsGeneralesAffichees(numero), generales) << numero;
    }
    EXPECT_TRUE(Table().EstOrientationVisible(n, CO_AvisConseil));
    EXPECT_FALSE(Table().EstOrientationVisible(n, CO_DecisionDefinitive));
    EXPECT_FALSE(Table().EstOrientationVisible(absent, CO_AvisConseil));
}

TEST_F(Bulletins, StagesEtECTS) {
    const uint32_t entete = Entete(QStringLiteral("Principal"));
    EXPECT_TRUE(Table().AucunBulletinAvecECTS());
    const uint32_t sans = Bulletin(QStringLiteral("Sans"), entete);
    EXPECT_FALSE(Table().AfficheStages(sans));
    EXPECT_FALSE(Table().AfficheStages(99));
    TypeBulletin b = Nouveau(QStringLiteral("Tuteurs"), entete);
    b.AfficherAppreciationsMDS = true;
    const uint32_t tuteurs = Table().Creer(b);
    EXPECT_TRUE(Table().AfficheStages(tuteurs));
    EXPECT_TRUE(Table().AucunBulletinAvecECTS());
    b = Nouveau(QStringLiteral("ECTS"), entete);
    b.AfficherECTS = true;
    const uint32_t ects = Table().Creer(b);
    EXPECT_FALSE(Table().AucunBulletinAvecECTS());
    Table().Supprimer(ects);
    EXPECT_TRUE(Table().AucunBulletinAvecECTS());
}

TEST_F(Bulletins, BulletinsDUnEntete) {
    const uint32_t e1 = Entete(QStringLiteral("Un"));
    const uint32_t e2 = Entete(QStringLiteral("Deux"));
    const uint32_t a = Bulletin(QStringLiteral("a"), e2);
    const uint32_t b = Bulletin(QStringLiteral("b"), e1);
    const uint32_t c = Bulletin(QStringLiteral("c"), e2);
    TCardinalDynArray numeros;
    Table().ListerParEntete(e2, numeros);
    EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{a, c}));
    Table().ListerParEntete(e1, numeros);
    EXPECT_EQ(Vecteur(numeros), std::vector<uint32_t>{b});
    Table().ListerParEntete(99, numeros);
    EXPECT_TRUE(numeros.empty());
}

} // namespace
} // namespace vsm
