#include "ui/controls/OvSkinTreeControlModele.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vsm;

namespace {

using K = TypeControlNoeud;

std::vector<int32_t> Elements(const TOrdresNodeTreeControl& AOrdres) {
    const TIntegerDynArray items = AOrdres.Items();
    return {items.begin(), items.end()};
}

TOrdresNodeTreeControl OrdresDe(std::initializer_list<int32_t> AElements) {
    TOrdresNodeTreeControl o(int32_t(AElements.size()));
    int32_t p = 0;
    for (int32_t e : AElements)
        o.SetElement(p++, e);
    return o;
}

// A tree that counts the repaints and move-button refreshes it asks for.
class TArbreEssai : public TOvSkinTreeControlFixe {
public:
    int Redessins = 0;
    int BoutonsRafraichis = 0;

    TNoeudArbre* Noeud(TNoeudArbre* AParent, K AType, bool ACoche = false, int32_t AIdent = 0,
                       TOrdresNodeTreeControl* AOrdres = nullptr, int32_t AElement = -1) {
        TNoeudArbre* n = Ajouter(AParent, QString::number(AIdent),
                                 std::make_unique<TOvSkinDataNoeud>(AType, AIdent, AOrdres, AElement));
        if (ACoche)
            SetCoche(n, true, cModeDirect);
        ValiditeDepuisParent(n);
        return n;
    }
    std::vector<int32_t> Idents(TNoeudArbre* AParent) const {
        std::vector<int32_t> v;
        const int32_t n = AParent ? AParent->Count() : NombreRacines();
        for (int32_t i = 0; i < n; ++i)
            v.push_back((AParent ? AParent->Item(i) : Racine(i))->Data()->Ident());
        return v;
    }

protected:
    void Redessiner() override { ++Redessins; }
    void MettreAJourBoutonsProprietaire() override { ++BoutonsRafraichis; }
};

bool Coche(const TNoeudArbre* N) { return N->Data()->Check(); }
bool Valide(const TNoeudArbre* N) { return N->Data()->Valide(); }

} // namespace

// ------------------------------------------------------------ order list

TEST(OrdresNodeTreeControl, Inserer) {
    struct Cas {
        int32_t origine, cible;
        bool avant;
        bool change;
        std::vector<int32_t> apres;
    };
    // clang-format off
    const std::vector<Cas> cas = {
        {5, 9, false, true,  {7, 9, 5}},
        {9, 5, true,  true,  {9, 5, 7}},
        {5, 9, true,  true,  {7, 5, 9}},
        {5, 7, true,  false, {5, 7, 9}}, // already just before
        {9, 7, false, false, {5, 7, 9}}, // already just after
        {7, 7, true,  false, {5, 7, 9}},
        {4, 7, true,  false, {5, 7, 9}}, // origin absent
        {5, 8, false, false, {5, 7, 9}}, // target absent
        {7, 5, true,  true,  {7, 5, 9}},
        {7, 9, false, true,  {5, 9, 7}},
    };
    // clang-format on
    for (const Cas& c : cas) {
        TOrdresNodeTreeControl o = OrdresDe({5, 7, 9});
        EXPECT_EQ(o.Inserer(c.origine, c.cible, c.avant), c.change) << c.origine << "->" << c.cible;
        EXPECT_EQ(Elements(o), c.apres) << c.origine << "->" << c.cible;
    }
}

TEST(OrdresNodeTreeControl, PositionsVidesEtBornes) {
    TOrdresNodeTreeControl o(4);
    EXPECT_EQ(Elements(o), (std::vector<int32_t>{-1, -1, -1, -1}));
    o.SetElement(1, 3);
    o.SetElement(3, 8);
    EXPECT_EQ(o.GetOrdre(8), 3);
    EXPECT_EQ(o.GetOrdre(2), -1);
    // -1 marks an empty place, not an element: it is never moved.
    EXPECT_FALSE(o.Inserer(-1, 8, false));
    EXPECT_FALSE(o.Inserer(3, -1, true));
    EXPECT_EQ(Elements(o), (std::vector<int32_t>{-1, 3, -1, 8}));
    EXPECT_THROW(o.GetElement(4), ERangeError);
    EXPECT_THROW(o.SetElement(-1, 0), ERangeError);

    TOrdresNodeTreeControl copie(1);
    copie.Copie(o);
    EXPECT_EQ(copie.Count(), 4);
    EXPECT_EQ(Elements(copie), Elements(o));
    o.Vider();
    EXPECT_EQ(Elements(o), (std::vector<int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(copie.GetElement(3), 8);
}

// ------------------------------------------------------------------ images

TEST(OvSkinDataNoeud, ImagesParGenreEtEtat) {
    struct Cas {
        K genre;
        bool coche, valide, presse;
        int32_t image;
    };
    const std::vector<Cas> cas = {
        {K::cCaseCocher, true, true, false, IN_BoiteCocheeActive},
        {K::cCaseCocherLier, false, true, false, IN_BoiteNonCocheeActive},
        {K::cCaseCocherPropager, true, true, true, IN_BoiteCocheeEnfoncee},
        {K::cCaseCocher, false, true, true, IN_BoiteNonCocheeEnfoncee},
        {K::cCaseCocher, true, false, true, IN_BoiteCocheeInactive},
        {K::cCaseCocher, false, false, false, IN_BoiteNonCocheeInactive},
        {K::cRadioBouton, true, true, false, IN_BoutonRadioCocheActif},
        {K::cRadioBouton, false, true, true, IN_BoutonRadioNonCocheEnfonce},
        {K::cRadioBouton, true, false, false, IN_BoutonRadioCocheInactif},
        {K::cLibelle, false, false, true, IN_DeploiementIcone},
    };
    for (const Cas& c : cas) {
        // Put the node in the state through the rules: a checked parent box
        // keeps it valid, an unchecked one greys it.
        TArbreEssai a;
        TNoeudArbre* p = a.Noeud(nullptr, K::cCaseCocher, c.valide);
        TNoeudArbre* n = a.Noeud(p, c.genre);
        if (c.coche)
            a.SetCoche(n, true, TOvSkinTreeControlFixe::cModeDirect);
        a.MettreAJourValidite(n);
        EXPECT_EQ(n->Data()->ImageIndex(c.presse), c.image) << int(c.genre) << c.coche << c.valide << c.presse;
        a.SetEtatClicke(c.presse);
        a.MettreAJourImagesNoeud(n);
        EXPECT_EQ(n->ImageIndex(), c.image);
        EXPECT_EQ(n->SelectedIndex(), c.image);
    }
    EXPECT_EQ(QString::fromUtf16(NomsImagesNoeud[IN_BoiteCocheeEnfoncee]), QStringLiteral("BoiteCocheeEnfoncee"));
    EXPECT_EQ(QString::fromUtf16(NomsImagesNoeud[IN_DeploiementIcone]), QStringLiteral("DeploiementIcone"));
}

TEST(OvSkinDataNoeud, ValeursParDefaut) {
    TOvSkinDataNoeud d(K::cCaseCocher, 4, nullptr, -1);
    EXPECT_TRUE(d.ReductionPossible());
    EXPECT_EQ(d.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(d.FontStyles(), vcl::TFontStyles());
    EXPECT_FALSE(d.AvecHint());
    EXPECT_FALSE(d.Check());
    EXPECT_TRUE(d.Valide());
    EXPECT_EQ(d.FontColorValide(), clBlack);
    EXPECT_EQ(d.FontColorNonValide(), TOvSkinDataNoeud::cCouleurTexteGrise);
    EXPECT_EQ(d.GetOrdre(), -1);
    // Element -1 is no element, even in a list with empty places.
    TOrdresNodeTreeControl o(2);
    EXPECT_EQ(TOvSkinDataNoeud(K::cCaseCocher, 4, &o, -1).GetOrdre(), -1);
}

// ------------------------------------------------------------- check rules

TEST(ArbreCoches, CasesLiees) {
    TArbreEssai a;
    TNoeudArbre* p = a.Noeud(nullptr, K::cLibelle);
    TNoeudArbre* l1 = a.Noeud(p, K::cCaseCocherLier, true, 1);
    TNoeudArbre* l2 = a.Noeud(p, K::cCaseCocherLier, false, 2);
    // Unchecking the only checked box moves the check to the first other one.
    a.InverserCoche(l1);
    EXPECT_FALSE(Coche(l1));
    EXPECT_TRUE(Coche(l2));
    EXPECT_EQ(l2->ImageIndex(), IN_BoiteCocheeActive);
    // With both checked, unchecking one leaves the other.
    a.InverserCoche(l1);
    EXPECT_TRUE(Coche(l1));
    a.InverserCoche(l2);
    EXPECT_TRUE(Coche(l1));
    EXPECT_FALSE(Coche(l2));

    // An only child cannot be unchecked.
    TNoeudArbre* q = a.Noeud(nullptr, K::cLibelle);
    TNoeudArbre* seul = a.Noeud(q, K::cCaseCocherLier, true);
    a.InverserCoche(seul);
    EXPECT_TRUE(Coche(seul));

    // Boxes of other kinds beside it are not part of the group: the check
    // neither stays on a plain box nor goes to a label.
    TNoeudArbre* r = a.Noeud(nullptr, K::cLibelle);
    TNoeudArbre* lib = a.Noeud(r, K::cLibelle);
    TNoeudArbre* simple = a.Noeud(r, K::cCaseCocher, true);
    TNoeudArbre* lie = a.Noeud(r, K::cCaseCocherLier, true);
    a.InverserCoche(lie);
    EXPECT_TRUE(Coche(lie));
    EXPECT_FALSE(Coche(lib));
    EXPECT_TRUE(Coche(simple));
}

TEST(ArbreCoches, PropagationVersLeHautEtVersLeBas) {
    TArbreEssai a;
    TNoeudArbre* p = a.Noeud(nullptr, K::cCaseCocherPropager);
    TNoeudArbre* e1 = a.Noeud(p, K::cCaseCocherPropager);
    TNoeudArbre* e2 = a.Noeud(p, K::cCaseCocherPropager);
    TNoeudArbre* pe = a.Noeud(e1, K::cCaseCocherPropager);

    // A grandchild checked checks its whole line up to the top.
    a.InverserCoche(pe);
    EXPECT_TRUE(Coche(e1));
    EXPECT_TRUE(Coche(p));
    EXPECT_FALSE(Coche(e2));
    a.InverserCoche(e2);
    // Unchecking one child keeps the parent while another is checked...
    a.InverserCoche(e2);
    EXPECT_TRUE(Coche(p));
    // ... and the last one unchecks it.
    a.InverserCoche(pe);
    EXPECT_FALSE(Coche(e1));
    EXPECT_FALSE(Coche(p));
    EXPECT_TRUE(Valide(p) && Valide(e1) && Valide(e2) && Valide(pe));

    // Checking the parent reaches every kind of child by its own rule.
    TArbreEssai b;
    b.SetAvecChoixReduction(true);
    TNoeudArbre* q = b.Noeud(nullptr, K::cCaseCocherPropager);
    TNoeudArbre* s1 = b.Noeud(q, K::cCaseCocher);
    TNoeudArbre* r1 = b.Noeud(q, K::cRadioBouton);
    TNoeudArbre* r2 = b.Noeud(q, K::cRadioBouton);
    TNoeudArbre* lib = b.Noeud(q, K::cLibelle);
    EXPECT_FALSE(Valide(s1));
    b.InverserCoche(q);
    EXPECT_TRUE(q->Expanded());
    EXPECT_TRUE(Coche(s1));
    EXPECT_FALSE(Coche(r1));
    EXPECT_TRUE(Coche(r2));
    EXPECT_FALSE(Coche(lib));
    EXPECT_TRUE(Valide(s1) && Valide(r2));
    EXPECT_GE(b.Redessins, 1);
}

TEST(ArbreCoches, UneCasePropageeDecocheeSurDesCasesSimplesResteActive) {
    // Its plain children are greyed, but the box itself stays active: it
    // must still be possible to check it again.
    TArbreEssai a;
    TNoeudArbre* p = a.Noeud(nullptr, K::cCaseCocherPropager, true);
    TNoeudArbre* s1 = a.Noeud(p, K::cCaseCocher);
    TNoeudArbre* s2 = a.Noeud(p, K::cCaseCocher);
    a.MettreAJourValidite(p);
    ASSERT_TRUE(Valide(s1));
    a.InverserCoche(p);
    EXPECT_FALSE(Coche(p));
    EXPECT_FALSE(Valide(s1) || Valide(s2));
    EXPECT_TRUE(Valide(p));
    a.InverserCoche(p);
    EXPECT_TRUE(Coche(p) && Coche(s1) && Coche(s2));
    EXPECT_TRUE(Valide(s1) && Valide(s2));
}

TEST(ArbreCoches, RadiosEtCasesSimples) {
    TArbreEssai a;
    TNoeudArbre* p = a.Noeud(nullptr, K::cLibelle);
    TNoeudArbre* r1 = a.Noeud(p, K::cRadioBouton, true);
    TNoeudArbre* r2 = a.Noeud(p, K::cRadioBouton);
    TNoeudArbre* s = a.Noeud(p, K::cCaseCocher, true);
    TNoeudArbre* sousR1 = a.Noeud(r1, K::cCaseCocher);
    EXPECT_TRUE(Valide(sousR1));

    // Given false, a radio keeps its state; the user's toggle does nothing.
    a.SetCoche(r1, false, TOvSkinTreeControlFixe::cModeDirect);
    a.InverserCoche(r1);
    EXPECT_TRUE(Coche(r1));
    // Checking another radio unchecks its radio siblings only and greys
    // what hangs under the one unchecked.
    a.InverserCoche(r2);
    EXPECT_TRUE(Coche(r2));
    EXPECT_FALSE(Coche(r1));
    EXPECT_TRUE(Coche(s));
    EXPECT_FALSE(Valide(sousR1));

    // A plain box changes nothing but itself.
    TArbreEssai b;
    TNoeudArbre* q = b.Noeud(nullptr, K::cCaseCocherPropager);
    TNoeudArbre* x = b.Noeud(q, K::cCaseCocher);
    b.SetCoche(x, true, TOvSkinTreeControlFixe::cModeDirect);
    EXPECT_TRUE(Coche(x));
    EXPECT_FALSE(Coche(q));
}

TEST(ArbreCoches, Validite) {
    TArbreEssai a;
    TNoeudArbre* c = a.Noeud(nullptr, K::cCaseCocher, true);
    TNoeudArbre* enfant = a.Noeud(c, K::cCaseCocher, true);
    TNoeudArbre* petit = a.Noeud(enfant, K::cRadioBouton);
    TNoeudArbre* prop = a.Noeud(c, K::cCaseCocherPropager);
    TNoeudArbre* lib = a.Noeud(c, K::cLibelle);
    TNoeudArbre* sousLib = a.Noeud(lib, K::cCaseCocher);
    EXPECT_TRUE(Valide(enfant) && Valide(petit) && Valide(prop) && Valide(sousLib));

    // Unchecking a plain box greys its subtree, except propagating boxes.
    a.InverserCoche(c);
    EXPECT_FALSE(Valide(enfant));
    EXPECT_FALSE(Valide(petit));
    EXPECT_FALSE(Valide(lib));
    EXPECT_FALSE(Valide(sousLib));
    EXPECT_TRUE(Valide(prop));
    EXPECT_EQ(enfant->ImageIndex(), IN_BoiteCocheeInactive);

    // A greyed node ignores the user; a label never toggles.
    a.InverserCoche(enfant);
    EXPECT_TRUE(Coche(enfant));
    a.InverserCoche(c);
    EXPECT_TRUE(Valide(enfant) && Valide(petit) && Valide(sousLib));
    a.InverserCoche(lib);
    EXPECT_FALSE(Coche(lib));
}

// ----------------------------------------------------------- sort and move

TEST(ArbreCoches, TriEtDeplacement) {
    TOrdresNodeTreeControl ordres = OrdresDe({30, 10, 20});
    TOrdresNodeTreeControl autres = OrdresDe({1});
    TArbreEssai a;
    TNoeudArbre* p = a.Noeud(nullptr, K::cLibelle, false, 100);
    TNoeudArbre* n10 = a.Noeud(p, K::cCaseCocher, false, 10, &ordres, 10);
    a.Noeud(p, K::cCaseCocher, false, 99);
    TNoeudArbre* n20 = a.Noeud(p, K::cCaseCocher, false, 20, &ordres, 20);
    TNoeudArbre* n30 = a.Noeud(p, K::cCaseCocher, false, 30, &ordres, 30);
    TNoeudArbre* etranger = a.Noeud(p, K::cCaseCocher, false, 1, &autres, 1);

    EXPECT_EQ(TOvSkinTreeControlFixe::ComparerOrdres(n30, n10), -1);
    EXPECT_EQ(TOvSkinTreeControlFixe::ComparerOrdres(n20, n10), 1);
    EXPECT_EQ(TOvSkinTreeControlFixe::ComparerOrdres(n20, p), 0);

    // The node without an order keeps its place; the ranked ones take theirs.
    a.Trier();
    EXPECT_EQ(a.Idents(p), (std::vector<int32_t>{30, 99, 1, 10, 20}));

    EXPECT_TRUE(a.DeplacerNoeud(n30, n20, false));
    EXPECT_EQ(Elements(ordres), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(a.Idents(p), (std::vector<int32_t>{1, 99, 10, 20, 30}));
    EXPECT_EQ(a.Selected(), n30);
    EXPECT_EQ(a.BoutonsRafraichis, 1);

    // Already there, another order list, or no node: refused, nothing moves.
    EXPECT_FALSE(a.DeplacerNoeud(n30, n20, false));
    EXPECT_FALSE(a.DeplacerNoeud(n30, etranger, true));
    EXPECT_FALSE(a.DeplacerNoeud(n30, nullptr, true));
    EXPECT_EQ(a.BoutonsRafraichis, 1);
    EXPECT_EQ(Elements(ordres), (std::vector<int32_t>{10, 20, 30}));

    // Top nodes are sorted too, deleting a node clears the selection.
    TNoeudArbre* top = a.Noeud(nullptr, K::cCaseCocher, false, 7, &autres, 1);
    a.Trier();
    EXPECT_EQ(a.Racine(0), p);
    EXPECT_EQ(a.Racine(1), top);
    a.Supprimer(p);
    EXPECT_EQ(a.Selected(), nullptr);
    EXPECT_EQ(a.NombreRacines(), 1);
}

TEST(ArbreCoches, ParcoursEnOrdreDArbre) {
    TArbreEssai a;
    TNoeudArbre* r1 = a.Noeud(nullptr, K::cLibelle, false, 1);
    TNoeudArbre* e = a.Noeud(r1, K::cLibelle, false, 2);
    a.Noeud(e, K::cLibelle, false, 3);
    a.Noeud(r1, K::cLibelle, false, 4);
    a.Noeud(nullptr, K::cLibelle, false, 5);
    std::vector<int32_t> vus;
    for (TNoeudArbre* n = a.PremierNoeud(); n; n = a.Suivant(n))
        vus.push_back(n->Data()->Ident());
    EXPECT_EQ(vus, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(e->Level(), 1);
    EXPECT_EQ(e->GetNextSibling()->Data()->Ident(), 4);
    EXPECT_THROW(a.Ajouter(nullptr, QString(), nullptr), Exception);
}
