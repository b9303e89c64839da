// Follow-up files and their elements: defaults and references of a file, the
// extraction written all or nothing, the behaviour files of more than a year,
// the element's article checked against the table of its kind, and the rules
// the services ask before removing an element or a file.

#include "model/tables/TableAmb_AbsenceEleve.h"
#include "model/tables/TableAmb_ActeurDossier.h"
#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_Communication.h"
#include "model/tables/TableAmb_ConvocationVieScolaire.h"
#include "model/tables/TableAmb_Dossier.h"
#include "model/tables/TableAmb_ElementDossier.h"
#include "model/tables/TableAmb_LieuDossier.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_NaturePunition.h"
#include "model/tables/TableAmb_NatureSanction.h"
#include "model/tables/TableAmb_ObjetDossier.h"
#include "model/tables/TableAmb_Punition.h"
#include "model/tables/TableAmb_Sanction.h"
#include "model/tables/TableAmb_Statut.h"
#include "model/tables/decl/TablesAmb.h"

#include "model/settings/ParametresGrille.h"
#include "model/settings/ParametresPrevisionnel.h"
#include "model/settings/ParametresRessources.h"
#include "platform/rtl/DateTime.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/ArticlesMinimaux.h"

#include <gtest/gtest.h>

#include <vector>

namespace vsm {
namespace {

using Numeros = std::vector<uint32_t>;

Numeros Vecteur(const TCardinalDynArray& A) { return {A.begin(), A.end()}; }

TDateTime Le(int32_t AJour, int32_t AMois = 3, int32_t AAnnee = 2026) { return EncodeDate(AAnnee, AMois, AJour); }

// The kinds with a table here; lateness and communications have none.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    std::vector<TXiClientServeur_*> elements(GE_ConvocationVS + 1, nullptr);
    elements[GE_Absence] = ABase.Table("AbsenceEleve");
    elements[GE_Dispense] = ABase.Table("Dispense");
    elements[GE_Punition] = ABase.Table("Punition");
    elements[GE_Sanction] = ABase.Table("Sanction");
    elements[GE_ConvocationVS] = ABase.Table("ConvocationVieScolaire");
    elements[GE_Retard] = ABase.Table("Retard");
    elements[GE_Communication] = ABase.Table("Communication");
    AAssoc.Declarer(&TypeInfoTypeGenreElementDossier, elements);
    std::vector<TXiClientServeur_*> individus(tGI_PersonnelHistorique + 1, nullptr);
    individus[tGI_Personnel] = ABase.Table("Personnel");
    individus[tGI_Professeur] = ABase.Table("Professeur");
    AAssoc.Declarer(&TypeInfoTypeGenreIndividu, individus);
}

// Refuses any change of one article, as an index refusing the record would.
class TRefusModification : public THookXi {
public:
    TRefusModification(TXi_* ATable, uint32_t ANumero) : THookXi(ATable), FNumero(ANumero) {}
    bool AvantModification(uint32_t ANumero, const void*, const void*) override { return ANumero != FNumero; }
    std::unique_ptr<TSauvegardeHookXi> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TSauvegardeHookXi*) override {}
    void ValiderTransaction(TSauvegardeHookXi*) override {}

private:
    uint32_t FNumero;
};

class DossiersDeSuivi : public ::testing::Test {
protected:
    DossiersDeSuivi()
        : FBase(TablesAmb(),
                {{"TParametresRessources", &FRessources},
                 {"TParametresGrille", &FGrille},
                 {"TParametresPrevisionnel", &FPrevisionnel},
                 {"TParametresContact", nullptr}},
                DeclarerGenres),
          FArticles(FBase) {
        FMartin = FArticles.Eleve(QStringLiteral("Martin"));
        FDurand = FArticles.Eleve(QStringLiteral("Durand"));
        FInsulte = Motif(QStringLiteral("Insulte"), CD_Comportement);
        FDegradation = Motif(QStringLiteral("Dégradation"), CD_Comportement, true);
        FSignalement = Motif(QStringLiteral("Signalement"), CD_Absenteisme);
    }

    TXiDossier& D() { return FBase.Xi<TXiDossier>("Dossier"); }
    TXiElementDossier& E() { return FBase.Xi<TXiElementDossier>("ElementDossier"); }

    uint32_t Motif(const QString& ALibelle, TypeGenreCategorieDossier ACategorie, bool AObligatoire = false) {
        auto& t = FBase.Xi<TXiObjetDossier>("ObjetDossier");
        TypeObjetDossier o;
        t.InitialiserArticle(o);
        o.GenreCategorieDossier = ACategorie;
        o.Libelle = ALibelle;
        o.DossierObligatoire = AObligatoire;
        return t.Creer(o);
    }
    TypeDossier Nouveau(uint32_t AEleve, uint32_t AMotif, TDateTime ADate = 0) {
        TypeDossier d;
        D().InitialiserArticle(d);
        d.NumeroEleve = AEleve;
        d.NumeroObjetDossier = AMotif;
        d.GenreCategorieDossier = FBase.Xi<TXiObjetDossier>("ObjetDossier").Contenu(AMotif)->GenreCategorieDossier;
        d.DateDossier = ADate;
        return d;
    }
    uint32_t Dossier(uint32_t AEleve, uint32_t AMotif, TDateTime ADate = 0) {
        return D().Creer(Nouveau(AEleve, AMotif, ADate));
    }
    uint32_t Element(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement) {
        TypeElementDossier e;
        E().InitialiserArticle(e);
        e.NumeroDossier = ADossier;
        e.GenreElement = AGenre;
        e.NumeroElement = AElement;
        return E().Creer(e);
    }
    // The student's absence over the place 10 * AIndice (absences never overlap).
    uint32_t Absence(uint32_t AIndice) {
        auto& t = FBase.Xi<TXiAbsenceEleve>("AbsenceEleve");
        TypeAbsenceEleve a;
        t.InitialiserArticle(a);
        a.NumeroEleve = FMartin;
        a.PlaceDebut = 10 * AIndice;
        a.PlaceFin = 10 * AIndice + 1;
        return t.Creer(a);
    }
    uint32_t Punition(uint32_t AMotif, uint32_t APersonnel = 0) {
        auto& natures = FBase.Xi<TXiNaturePunition>("NaturePunition");
        if (!FNaturePunition) {
            TypeNaturePunition n;
            natures.InitialiserArticle(n);
            n.Libelle = QStringLiteral("Retenue");
            FNaturePunition = natures.Creer(n);
        }
        auto& t = FBase.Xi<TXiPunition>("Punition");
        TypePunition p;
        t.InitialiserArticle(p);
        p.NumeroEleve = FMartin;
        p.NumeroNaturePunition = FNaturePunition;
        p.NumeroObjetDossier = AMotif;
        p.NumeroPersonnelDemandeur = APersonnel;
        return t.Creer(p);
    }
    uint32_t Sanction(uint32_t AMotif, uint32_t APersonnel = 0) {
        auto& natures = FBase.Xi<TXiNatureSanction>("NatureSanction");
        if (!FNatureSanction) {
            TypeNatureSanction n;
            natures.InitialiserArticle(n);
            n.Libelle = QStringLiteral("Blâme");
            n.GenreSanction = GS_Blame;
            FNatureSanction = natures.Creer(n);
        }
        auto& t = FBase.Xi<TXiSanction>("Sanction");
        TypeSanction s;
        t.InitialiserArticle(s);
        s.NumeroEleve = FMartin;
        s.NumeroNatureSanction = FNatureSanction;
        s.NumeroObjetDossier = AMotif;
        s.NumeroPersonnel = APersonnel;
        return t.Creer(s);
    }
    uint32_t Communication(uint32_t APersonnel) {
        auto& t = FBase.Xi<TXiCommunication>("Communication");
        TypeCommunication c;
        t.InitialiserArticle(c);
        c.NumeroEleve = FMartin;
        c.NumeroPersonnel = APersonnel;
        return t.Creer(c);
    }
    uint32_t Convocation(TypeGenreIndividu AGenre, uint32_t AIndividu) {
        auto& t = FBase.Xi<TXiConvocationVieScolaire>("ConvocationVieScolaire");
        TypeConvocationVieScolaire c;
        c.NumeroEleve = FMartin;
        c.GenreIndividu = AGenre;
        c.NumeroIndividu = AIndividu;
        return t.Creer(c);
    }

    uint32_t Professeur(const QString& ANom) { return FArticles.Professeur(ANom); }

    TParametresRessources FRessources;
    TParametresGrille FGrille;
    TParametresPrevisionnel FPrevisionnel;
    essai::TBaseDeclaree FBase;
    essai::TArticlesMinimaux FArticles;
    uint32_t FMartin = 0, FDurand = 0;
    uint32_t FInsulte = 0, FDegradation = 0, FSignalement = 0;
    uint32_t FNaturePunition = 0, FNatureSanction = 0;
};

// --- Files

TEST_F(DossiersDeSuivi, DossierNeufEtReferences) {
    TypeDossier d;
    d.NumeroPersonnel = 3;
    d.NumeroTemoin = 4;
    D().InitialiserArticle(d);
    EXPECT_TRUE(d.Deploye);
    EXPECT_TRUE(d.EstExtrait);
    EXPECT_EQ(d.NumeroPersonnel, 0u);
    EXPECT_EQ(d.NumeroTemoin, 0u);

    // Student and motive are required; the others may be 0 but not dangling.
    const struct {
        const char* Champ;
        void (*Poser)(TypeDossier&);
    } invalides[] = {
        {"NumeroEleve", [](TypeDossier& A) { A.NumeroEleve = 0; }},
        {"NumeroObjetDossier", [](TypeDossier& A) { A.NumeroObjetDossier = 0; }},
        {"NumeroPersonnel", [](TypeDossier& A) { A.NumeroPersonnel = 99; }},
        {"NumeroProfesseur", [](TypeDossier& A) { A.NumeroProfesseur = 99; }},
        {"NumeroLieuDossier", [](TypeDossier& A) { A.NumeroLieuDossier = 99; }},
        {"NumeroVictime", [](TypeDossier& A) { A.NumeroVictime = 99; }},
        {"NumeroTemoin", [](TypeDossier& A) { A.NumeroTemoin = 99; }},
    };
    for (const auto& c : invalides) {
        TypeDossier k = Nouveau(FMartin, FInsulte);
        c.Poser(k);
        EXPECT_THROW(D().Creer(k), EExceptionReferencementInvalide) << c.Champ;
    }

    auto& acteurs = FBase.Xi<TXiActeurDossier>("ActeurDossier");
    TypeActeurDossier a;
    acteurs.InitialiserArticle(a);
    a.Nom = QStringLiteral("Un autre élève");
    const uint32_t temoin = acteurs.Creer(a);
    TypeDossier k = Nouveau(FMartin, FInsulte);
    k.NumeroTemoin = temoin;
    const uint32_t n = D().Creer(k);
    EXPECT_THROW(acteurs.Supprimer(temoin), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiObjetDossier>("ObjetDossier").Supprimer(FInsulte),
                 EExceptionReferencementArticleSurSuppression);
    TCardinalDynArray numeros;
    D().GetNumerosParNumeroTemoin(temoin, numeros);
    EXPECT_EQ(Vecteur(numeros), Numeros{n});
    D().GetNumerosParNumeroVictime(temoin, numeros);
    EXPECT_TRUE(numeros.empty());
    EXPECT_FALSE(D().GetPublicationWeb(999));
}

TEST_F(DossiersDeSuivi, DossiersDUnEleveParDate) {
    const uint32_t tard = Dossier(FMartin, FInsulte, Le(20));
    const uint32_t tot = Dossier(FMartin, FDegradation, Le(2));
    Dossier(FDurand, FInsulte, Le(1));
    TCardinalDynArray n;
    D().GetNumerosParNumeroEleve(FMartin, n);
    EXPECT_EQ(Vecteur(n), (Numeros{tot, tard}));
    D().GetNumerosParNumeroObjetDossier(FDegradation, n);
    EXPECT_EQ(Vecteur(n), Numeros{tot});
}

TEST_F(DossiersDeSuivi, Extraction) {
    const uint32_t a = Dossier(FMartin, FInsulte), b = Dossier(FMartin, FDegradation), c = Dossier(FDurand, FInsulte);
    const auto extraits = [&] {
        Numeros r;
        for (uint32_t n : {a, b, c})
            if (D().Contenu(n)->EstExtrait)
                r.push_back(n);
        return r;
    };
    EXPECT_EQ(extraits(), (Numeros{a, b, c}));
    // A missing file or an unchanged value is not a failure.
    EXPECT_TRUE(D().ModifierEstExtrait(999, false));
    EXPECT_TRUE(D().ModifierEstExtrait(a, true));

    EXPECT_TRUE(D().ModifierEstExtraitDeTous(false));
    EXPECT_TRUE(extraits().empty());
    const uint32_t eleves[] = {FMartin, FMartin};
    EXPECT_TRUE(D().ModifierEstExtraitDeEleves(eleves, true));
    EXPECT_EQ(extraits(), (Numeros{a, b}));

    // A refused write leaves every file of the list as it was.
    D().AjouterHook(new TRefusModification(&D(), b));
    const uint32_t liste[] = {c, b, a};
    EXPECT_FALSE(D().ModifierEstExtraitDeNumeros(liste, false));
    EXPECT_EQ(extraits(), (Numeros{a, b}));
    EXPECT_FALSE(D().ModifierEstExtrait(b, false));
    EXPECT_TRUE(D().ModifierEstExtrait(a, false));
    EXPECT_EQ(extraits(), Numeros{b});
}

TEST_F(DossiersDeSuivi, ComportementDePlusDUnAn) {
    const uint32_t sante = Motif(QStringLiteral("Maladie"), CD_Sante);
    TPorteeHorloge horloge(Le(15) + 0.5);
    const uint32_t unAnEtUnJour = Dossier(FMartin, FInsulte, Le(14, 3, 2025));
    Dossier(FMartin, FInsulte, Le(15, 3, 2025));  // exactly one year: not yet
    Dossier(FMartin, FInsulte, Le(15));           // today
    Dossier(FMartin, sante, Le(1, 1, 2020));      // not behaviour
    const uint32_t ancien = Dossier(FDurand, FDegradation, Le(1, 1, 2020));
    TCardinalDynArray n;
    D().GetNumerosComportementDePlusDUnAn(n);
    EXPECT_EQ(Vecteur(n), (Numeros{unAnEtUnJour, ancien}));
}

// --- Elements

TEST_F(DossiersDeSuivi, ElementReferences) {
    const uint32_t dossier = Dossier(FMartin, FInsulte);
    const uint32_t absence = Absence(10);
    const uint32_t punition = Punition(FInsulte);

    const struct {
        const char* Quoi;
        uint32_t Dossier;
        TypeGenreElementDossier Genre;
        uint32_t Element;
    } invalides[] = {
        {"sans dossier", 0, GE_Absence, absence},
        {"dossier absent", 999, GE_Absence, absence},
        {"sans article", dossier, GE_Absence, 0},
        {"absence absente", dossier, GE_Absence, 999},
        {"punition absente", dossier, GE_Punition, 999},
        {"sanction absente", dossier, GE_Sanction, 1},
        {"dispense absente", dossier, GE_Dispense, 1},
    };
    for (const auto& c : invalides)
        EXPECT_THROW(Element(c.Dossier, c.Genre, c.Element), EExceptionReferencementInvalide) << c.Quoi;

    const uint32_t e = Element(dossier, GE_Punition, punition);
    Element(dossier, GE_Absence, absence);
    // Named by an element: neither the article nor the file can go.
    EXPECT_THROW(FBase.Xi<TXiPunition>("Punition").Supprimer(punition), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase.Xi<TXiAbsenceEleve>("AbsenceEleve").Supprimer(absence),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(D().Supprimer(dossier), EExceptionReferencementArticleSurSuppression);
    EXPECT_FALSE(E().GetPublicationWeb(999));
    EXPECT_FALSE(E().GetPublicationWeb(e));
}

TEST_F(DossiersDeSuivi, ElementsEtDossiersDUnArticle) {
    const uint32_t d1 = Dossier(FMartin, FInsulte), d2 = Dossier(FMartin, FDegradation), d3 = Dossier(FMartin, FInsulte);
    const uint32_t p = Punition(FInsulte), q = Punition(FInsulte);
    const uint32_t e1 = Element(d3, GE_Punition, p);
    Element(d1, GE_Punition, q);
    const uint32_t e3 = Element(d1, GE_Punition, p);
    Element(d2, GE_Punition, p);
    Element(d1, GE_Absence, Absence(4));

    TCardinalDynArray n;
    E().GetNumerosParDossierEtGenre(d1, GE_Punition, n);
    EXPECT_EQ(n.size(), 2u);
    E().GetNumerosElementsDeGenre(d1, GE_Punition, n);
    EXPECT_EQ(Vecteur(n), (Numeros{p, q}));
    E().GetNumerosDossiersDeElement(p, GE_Punition, n);
    EXPECT_EQ(Vecteur(n), (Numeros{d1, d2, d3}));
    // In the order of the elements that point to the punishment.
    E().GetNumerosDossiersDeElementParObjet(p, GE_Punition, FInsulte, n);
    EXPECT_EQ(Vecteur(n), (Numeros{d3, d1}));
    E().GetNumerosParElement(p, GE_Punition, n);
    EXPECT_EQ(Vecteur(n).front(), e1);
    EXPECT_EQ(Vecteur(n)[1], e3);
    // The same number of another kind is another article.
    E().GetNumerosDossiersDeElement(p, GE_Sanction, n);
    EXPECT_TRUE(n.empty());

    EXPECT_FALSE(E().ContientSanction(d1));
    Element(d2, GE_Sanction, Sanction(FDegradation));
    EXPECT_TRUE(E().ContientSanction(d2));
}

TEST_F(DossiersDeSuivi, SeulElementDuDossier) {
    // A behaviour file whose only element is an absence.
    const uint32_t comportement = Dossier(FMartin, FInsulte);
    const uint32_t seuleAbsence = Element(comportement, GE_Absence, Absence(1));
    // A behaviour file with a sanction of its motive and a convocation.
    const uint32_t avecSanction = Dossier(FMartin, FDegradation);
    const uint32_t sanction = Element(avecSanction, GE_Sanction, Sanction(FDegradation));
    const uint32_t convocation = Element(avecSanction, GE_ConvocationVS, Convocation(tGI_Administratif, 0));
    // A behaviour file whose only punishment is of another motive.
    const uint32_t autreMotif = Dossier(FMartin, FInsulte);
    const uint32_t punitionAutreMotif = Element(autreMotif, GE_Punition, Punition(FDegradation));
    // Absenteeism: two absences and a punishment of the file's motive, then one absence.
    const uint32_t deuxAbsences = Dossier(FMartin, FSignalement);
    Element(deuxAbsences, GE_Absence, Absence(2));
    Element(deuxAbsences, GE_Absence, Absence(3));
    const uint32_t punitionDeDeux = Element(deuxAbsences, GE_Punition, Punition(FSignalement));
    const uint32_t uneAbsence = Dossier(FMartin, FSignalement);
    Element(uneAbsence, GE_Absence, Absence(5));
    const uint32_t punitionDUne = Element(uneAbsence, GE_Punition, Punition(FSignalement));

    const struct {
        const char* Quoi;
        uint32_t Element;
        bool Attendu;
    } cas[] = {
        {"seule absence", seuleAbsence, true},
        {"sanction avec une convocation", sanction, false},
        {"convocation", convocation, false},
        {"punition d'un autre motif", punitionAutreMotif, false},
        {"punition, deux absences", punitionDeDeux, false},
        {"punition, une absence", punitionDUne, true},
        {"element absent", 999, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(E().EstSeulElementDuDossier(c.Element), c.Attendu) << c.Quoi;
}

TEST_F(DossiersDeSuivi, PunitionsObligatoiresPropres) {
    const uint32_t d = Dossier(FMartin, FDegradation), autre = Dossier(FMartin, FDegradation);
    const uint32_t propre = Punition(FDegradation);
    const uint32_t partagee = Punition(FDegradation);
    Element(d, GE_Punition, propre);
    Element(d, GE_Punition, partagee);
    Element(autre, GE_Punition, partagee);
    Element(d, GE_Punition, Punition(FInsulte));  // its motive asks for no file
    EXPECT_EQ(E().NombrePunitionsObligatoiresPropres(d), 1u);
    EXPECT_EQ(E().NombrePunitionsObligatoiresPropres(autre), 0u);
}

TEST_F(DossiersDeSuivi, PersonnelDUnElement) {
    const uint32_t surveillant = FArticles.Personnel(QStringLiteral("Surveillant"));
    const uint32_t professeur = Professeur(QStringLiteral("Leroy"));
    const uint32_t d = Dossier(FMartin, FInsulte);
    const struct {
        const char* Quoi;
        uint32_t Element;
        uint32_t Attendu;
    } cas[] = {
        {"punition", Element(d, GE_Punition, Punition(FInsulte, surveillant)), surveillant},
        {"sanction", Element(d, GE_Sanction, Sanction(FInsulte, surveillant)), surveillant},
        {"convocation du personnel", Element(d, GE_ConvocationVS, Convocation(tGI_Personnel, surveillant)),
         surveillant},
        {"convocation d'un professeur", Element(d, GE_ConvocationVS, Convocation(tGI_Professeur, professeur)), 0},
        {"communication", Element(d, GE_Communication, Communication(surveillant)), surveillant},
        {"absence", Element(d, GE_Absence, Absence(1)), 0},
        {"element absent", 999, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(E().GetNumeroPersonnelDeElement(c.Element), c.Attendu) << c.Quoi;
}

} // namespace
} // namespace vsm
