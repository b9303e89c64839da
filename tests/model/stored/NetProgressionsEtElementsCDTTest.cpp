// The stored forms of the progressions and of the homework-book elements: the
// layout each file gets and the converters of older files, the widths, the
// elements of an unknown kind, the creating teacher that files before 23 did
// not keep, and the documents old grades files attached to a whole
// homework-book entry.

#include "model/stored/NetTableAmb_Progression.h"
#include "model/stored/NetTableAmb_RelationDocumentJointTAF.h"
#include "model/stored/NetTableAmb_RelationDossierProgressionElement.h"
#include "model/tables/TableAmb_CahierDeTexte.h"
#include "model/tables/TableAmb_ContenuDeCours.h"
#include "model/tables/TableAmb_DossierProgression.h"
#include "model/tables/TableAmb_Niveau.h"
#include "model/tables/TableAmb_Progression.h"
#include "model/tables/TableAmb_RelationCahierDeTexteElement.h"
#include "model/tables/TableAmb_RelationDossierProgressionElement.h"
#include "model/tables/TableAmb_RelationProgressionProfesseur.h"
#include "model/tables/TableAmb_TravailAFaire.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetProgressionsEtElementsCDT : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    uint32_t Progression(const QString& ATitre) {
        if (FMatiere == 0) {
            TypeMatiere m;
            FBase.Xi<TXiMatiere>().InitialiserArticle(m);
            m.Libelle = QStringLiteral("MATHS");
            m.Code = QStringLiteral("MATH");
            FMatiere = FBase.Xi<TXiMatiere>().Creer(m);
            TypeNiveau n;
            FBase.Xi<TXiNiveau>().InitialiserArticle(n);
            n.Libelle = QStringLiteral("6EME");
            FNiveau = FBase.Xi<TXiNiveau>().Creer(n);
        }
        TypeProgression p;
        FBase.Xi<TXiProgression>().InitialiserArticle(p);
        p.Titre = ATitre;
        p.NumeroNiveau = FNiveau;
        p.NumeroMatiere = FMatiere;
        return FBase.Xi<TXiProgression>().Creer(p);
    }
    uint32_t Dossier(uint32_t AProgression) {
        TypeDossierProgression d;
        FBase.Xi<TXiDossierProgression>().InitialiserArticle(d);
        d.NumeroProgression = AProgression;
        return FBase.Xi<TXiDossierProgression>().Creer(d);
    }
    uint32_t Contenu() {
        TypeContenuDeCours c;
        FBase.Xi<TXiContenuDeCours>().InitialiserArticle(c);
        return FBase.Xi<TXiContenuDeCours>().Creer(c);
    }
    uint32_t Element(uint32_t ADossier) {
        TypeRelationDossierProgressionElement e;
        FBase.Xi<TXiRelationDossierProgressionElement>().InitialiserArticle(e);
        e.NumeroDossierProgression = ADossier;
        e.GenreElementCDT = tGECDT_ContenuDeCours;
        e.NumeroElementCDT = Contenu();
        return FBase.Xi<TXiRelationDossierProgressionElement>().Creer(e);
    }
    void Professeur(uint32_t AProgression, uint32_t AProfesseur, bool AProprietaire) {
        TypeRelationProgressionProfesseur r;
        FBase.Xi<TXiRelationProgressionProfesseur>().InitialiserArticle(r);
        r.NumeroProgression = AProgression;
        r.NumeroProfesseur = AProfesseur;
        r.Proprietaire = AProprietaire;
        FBase.Xi<TXiRelationProgressionProfesseur>().Creer(r);
    }
    uint32_t Cahier() {
        TypeCahierDeTexte c;
        FBase.Xi<TXiCahierDeTexte>().InitialiserArticle(c);
        return FBase.Xi<TXiCahierDeTexte>().Creer(c);
    }
    uint32_t FMatiere = 0;
    uint32_t FNiveau = 0;
};

TEST_F(NetProgressionsEtElementsCDT, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({
        {POV_KORVANE, {19}, u"PROGRESSION", ""},
        {POV_KORVANE, {20, 0, 0, 0}, u"PROGRESSION", "TNetProgressionKORAvant21"},
        {POV_KORVANE, {22}, u"PROGRESSION", "TNetProgressionAvant23"},
        {POV_AMBERON, {22}, u"PROGRESSION", "TNetProgressionAvant23"},
        {POV_AMBERON, {23}, u"PROGRESSION", "TNetProgressionAvant23"},
        {POV_AMBERON, {23, 0, 0, 0}, u"PROGRESSION", "TNetProgression"},
        {POV_TEV, {20, 1}, u"RELATIONDOSSIERPROGRESSION", "TNetRelationDossierProgression"},
        {POV_KORVANE, {22}, u"RELATIONDOSSIERPROGRESSIONELEMENT", "TNetRelationDossierProgressionElementAvant23"},
        {POV_KORVANE, {23, 0, 0, 0}, u"RELATIONDOSSIERPROGRESSIONELEMENT", "TNetRelationDossierProgressionElement"},
        {POV_SN, {20, 1}, u"RELATIONCAHIERDETEXTEELEMENT", "TNetRelationCahierDeTexteElement"},
        {POV_AMBERON, {19}, u"RELATIONCAHIERDETEXTEELEMENT", ""},
        {POV_KORVANE, {19}, u"RELATIONDOCUMENTJOINTTAF", "TNetRelationDocumentJointTAFKORAvantAmberon"},
        {POV_KORVANE, {20}, u"RELATIONDOCUMENTJOINTTAF", "TNetRelationDocumentJointTAF"},
        {POV_TEV, {19}, u"RELATIONDOCUMENTJOINTTAF", ""},
    });
    struct Largeur {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        const char16_t* Section;
        int64_t Octets;
    };
    for (const Largeur& l : {Largeur{POV_AMBERON, {23, 0, 0, 0}, u"RELATIONDOSSIERPROGRESSION", 16},
                             Largeur{POV_AMBERON, {23, 0, 0, 0}, u"RELATIONDOSSIERPROGRESSIONELEMENT", 22},
                             Largeur{POV_AMBERON, {22}, u"RELATIONDOSSIERPROGRESSIONELEMENT", 18},
                             Largeur{POV_AMBERON, {23, 0, 0, 0}, u"RELATIONCAHIERDETEXTEELEMENT", 21},
                             Largeur{POV_AMBERON, {23, 0, 0, 0}, u"RELATIONDOCUMENTJOINTTAF", 13},
                             Largeur{POV_KORVANE, {19}, u"RELATIONDOCUMENTJOINTTAF", 16}}) {
        Reinitialiser();
        Instancier(l.Produit, V(l.Version));
        TNetXi* net = Net(l.Section);
        ASSERT_NE(net, nullptr);
        TTamponEnregistrement vide = net->AllouerTampon();
        TFluxMemoire flux;
        IPtr<IInterface> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false)->Interface());
        IPtr<IFormatter> formatter = Supports<IFormatter>(f);
        net->Serialisateur()->ConteneurVersFormateur(vide.Conteneur(), formatter.get(), false);
        EXPECT_EQ(flux.Size(), l.Octets) << QString::fromUtf16(l.Section).toStdString();
    }
}

TEST_F(NetProgressionsEtElementsCDT, OnlyGradesFilesBefore21GetTheDefaultProgressions) {
    const QString nom = QString::fromUtf16(NomConvertisseurCreationProgressionParDefautAvant21);
    struct Cas {
        uint8_t Produit;
        std::vector<uint8_t> Version;
        bool Enregistre;
    };
    // A grades file of 19 holds no progression, yet gets the converter.
    for (const Cas& c : {Cas{POV_KORVANE, {19}, true}, Cas{POV_KORVANE, {20, 9}, true}, Cas{POV_KORVANE, {21}, false},
                         Cas{POV_AMBERON, {20}, false}}) {
        FNetBase->LibererConvertisseurs();
        Convertisseurs();
        Reinitialiser();
        Instancier(c.Produit, V(c.Version));
        EXPECT_EQ(Convertisseurs().ContainsKey(nom), c.Enregistre) << int(c.Produit) << " " << int(c.Version[0]);
    }
}

TEST_F(NetProgressionsEtElementsCDT, AProgressionBefore23IsNeverPublic) {
    Instancier(POV_AMBERON, V({22}));
    auto* net = Net<TNetProgressionAvant23>(u"PROGRESSION");
    ASSERT_NE(net, nullptr);
    Progression(QStringLiteral("Fractions"));
    TypeNetProgressionAvant23 s;
    s.Ident = 40;
    s.Titre = QStringLiteral("Géométrie");
    s.IdentNiveau = Ident<TXiNiveau>(FNiveau);
    s.IdentMatiere = Ident<TXiMatiere>(FMatiere);
    s.ReferenceBO = QStringLiteral("BO 12");
    TypeProgression d;
    FBase.Xi<TXiProgression>().InitialiserArticle(d);
    d.EstPublic = true;
    IPtr<IErreur> e;
    net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(d.EstPublic);
    EXPECT_EQ(d.NumeroNiveau, FNiveau);
    EXPECT_EQ(d.NumeroMatiere, FMatiere);
    EXPECT_EQ(d.ReferenceBO, s.ReferenceBO);
}

TEST_F(NetProgressionsEtElementsCDT, AnElementOfAnUnknownKindKeepsNoElement) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetRelationCahierDeTexteElement>(u"RELATIONCAHIERDETEXTEELEMENT");
    ASSERT_NE(net, nullptr);
    const uint32_t cahier = Cahier();
    const uint32_t contenu = Contenu();
    struct Cas {
        uint8_t Genre;
        uint32_t Ident;
        uint32_t Numero;
    };
    for (const Cas& c : {Cas{tGECDT_ContenuDeCours, Ident<TXiContenuDeCours>(contenu), contenu},
                         Cas{2, Ident<TXiContenuDeCours>(contenu), 0}}) {
        TypeNetRelationCahierDeTexteElement s;
        s.Ident = 5;
        s.IdentCahierDeTexte = Ident<TXiCahierDeTexte>(cahier);
        s.GenreElementCDT = TypeGenreElementCDT(c.Genre);
        s.IdentElementCDT = c.Ident;
        TypeRelationCahierDeTexteElement d;
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_EQ(d.NumeroElementCDT, c.Numero);
        EXPECT_EQ(d.NumeroCahierDeTexte, cahier);
        EXPECT_EQ(Messages(e), c.Numero ? QStringList() : QStringList{QStringLiteral("ElementCDT inexistant")});
    }
}

TEST_F(NetProgressionsEtElementsCDT, AnElementBefore23BelongsToTheFirstOwnerOfItsProgression) {
    Convertisseurs();
    Instancier(POV_AMBERON, V({22}));
    ASSERT_TRUE(
        Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurRelationDossierProgressionElementAvant23)));
    const uint32_t dupont = FArticles.Professeur(QStringLiteral("Dupont"));
    const uint32_t martin = FArticles.Professeur(QStringLiteral("Martin"));
    const uint32_t durand = FArticles.Professeur(QStringLiteral("Durand"));
    const uint32_t avecProprietaires = Progression(QStringLiteral("Fractions"));
    const uint32_t sansProprietaire = Progression(QStringLiteral("Aires"));
    Professeur(avecProprietaires, durand, true);
    Professeur(avecProprietaires, martin, true);
    Professeur(avecProprietaires, dupont, false);
    Professeur(sansProprietaire, dupont, false);
    const uint32_t e1 = Element(Dossier(avecProprietaires));
    const uint32_t e2 = Element(Dossier(sansProprietaire));
    auto& elements = FBase.Xi<TXiRelationDossierProgressionElement>();

    // Another table read changes nothing.
    EXPECT_FALSE(Convertisseurs().TraiterPostTable(ClasseInfoDeTable(typeid(TXiProgression))));
    EXPECT_EQ(elements.Contenu(e1)->NumeroProfesseur, 0u);
    EXPECT_FALSE(Convertisseurs().TraiterPostTable(ClasseInfoDeTable(typeid(TXiRelationProgressionProfesseur))));
    EXPECT_EQ(elements.Contenu(e1)->NumeroProfesseur, std::min(martin, durand));
    EXPECT_EQ(elements.Contenu(e2)->NumeroProfesseur, 0u);
}

TEST_F(NetProgressionsEtElementsCDT, AnOldDocumentOfAWholeEntryGoesToItsFirstContentMadeWhenMissing) {
    Instancier(POV_KORVANE, V({19}));
    auto* net = Net<TNetRelationDocumentJointTAFKORAvantAmberon>(u"RELATIONDOCUMENTJOINTTAF");
    ASSERT_NE(net, nullptr);
    auto& relations = FBase.Xi<TXiRelationCahierDeTexteElement>();
    const uint32_t vide = Cahier();
    const uint32_t garni = Cahier();
    uint32_t contenus[2];
    for (uint32_t& c : contenus) {
        c = Contenu();
        TypeRelationCahierDeTexteElement r;
        relations.InitialiserArticle(r);
        r.NumeroCahierDeTexte = garni;
        r.GenreElementCDT = tGECDT_ContenuDeCours;
        r.NumeroElementCDT = c;
        r.Ordre = c == contenus[0] ? 5 : 1; // the lowest number is taken, not the first rank
        relations.Creer(r);
    }
    TypeTravailAFaire t;
    FBase.Xi<TXiTravailAFaire>().InitialiserArticle(t);
    const uint32_t travail = FBase.Xi<TXiTravailAFaire>().Creer(t);

    auto lire = [&](uint32_t AIdentTravail, uint32_t AIdentCahier, IPtr<IErreur>& AErreur) {
        TypeNetRelationDocumentJointTAFKORAvantAmberon s;
        s.Ident = 8;
        s.IdentTravailAFaire = AIdentTravail;
        s.IdentCahierDeTexte = AIdentCahier;
        TypeRelationDocumentJointTAF d;
        net->ConvertirNetEnType(s, d, AErreur, GenreConversionCreation);
        return d;
    };
    IPtr<IErreur> e;
    TypeRelationDocumentJointTAF d = lire(Ident<TXiTravailAFaire>(travail), Ident<TXiCahierDeTexte>(garni), e);
    EXPECT_EQ(d.GenreElementCDT, tGECDT_TravailAFaire);
    EXPECT_EQ(d.NumeroElementCDT, travail);

    d = lire(0, Ident<TXiCahierDeTexte>(garni), e);
    EXPECT_EQ(d.GenreElementCDT, tGECDT_ContenuDeCours);
    EXPECT_EQ(d.NumeroElementCDT, contenus[0]);

    const uint32_t avant = FBase.Xi<TXiContenuDeCours>().NombreArticles();
    d = lire(0, Ident<TXiCahierDeTexte>(vide), e);
    ASSERT_NE(d.NumeroElementCDT, 0u);
    EXPECT_EQ(FBase.Xi<TXiContenuDeCours>().NombreArticles(), avant + 1);
    EXPECT_EQ(relations.GetPremierContenu(vide), d.NumeroElementCDT);

    // An entry that does not exist: an error, and no content made for nothing.
    e = nullptr;
    d = lire(0, 999, e);
    EXPECT_EQ(d.NumeroElementCDT, 0u);
    EXPECT_TRUE(Messages(e).contains(QStringLiteral("Article inexistant TXiCahierDeTexte - IDENT = 999")))
        << Messages(e).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(FBase.Xi<TXiContenuDeCours>().NombreArticles(), avant + 1);
}

} // namespace
} // namespace vsm
