#include "model/tables/TableAmb_PublicationSurInternet.h"

#include "model/tables/Type_EspaceInternet.h"

#include <unordered_set>
#include <vector>

namespace vsm {

namespace {

QString NomEspace() { return QStringLiteral("Espace"); }
QString NomOnglet() { return QStringLiteral("Onglet"); }
QString NomDivers() { return QStringLiteral("Divers"); }
QString NomEnvoiEmail() { return QStringLiteral("EnvoiEmail"); }
QString NomAdresseServeur() { return QStringLiteral("AdresseServeur"); }
QString NomPortTCP() { return QStringLiteral("PortTCP"); }
QString NomWebmaster() { return QStringLiteral("Webmaster"); }
QString NomSecretariat() { return QStringLiteral("Secretariat"); }

using TypeEntree = TypePublicationSurInternet;

// The entry (AIdentPere, ANom, AIndice) of the unique index; 0 when none.
uint32_t Entree(const TXiPublicationSurInternet_Base& ATable, uint32_t AIdentPere, const QString& ANom,
                uint32_t AIndice) {
    TypeEntree cle;
    cle.IdentPere = AIdentPere;
    cle.Nom = ANom;
    cle.Indice = AIndice;
    return ATable.IndexPereNomIndice()->ChercherPremier(cle);
}

struct TypeEnfant {
    uint32_t Numero;
    uint32_t Ident;
    bool Retenu;
};

// The children of a parent in the order of name, rank and index, each marked
// kept when it has the name (any when empty) and the index (any when 0).
std::vector<TypeEnfant> Enfants(const TXiPublicationSurInternet_Base& ATable, uint32_t AIdentPere, const QString& ANom,
                                uint32_t AIndice) {
    std::vector<TypeEnfant> enfants;
    TypeEntree cle;
    cle.IdentPere = AIdentPere;
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(ATable.IndexPereNomRangIndice(), &cle, 1);
    while (curseur.Suivant()) {
        const TypeEntree* a = ATable.Contenu(curseur.FNumero);
        if (!a || a->IdentPere != AIdentPere)
            break;
        const bool retenu = (ANom.isEmpty() || a->Nom == ANom) && (AIndice == 0 || a->Indice == AIndice);
        enfants.push_back({curseur.FNumero, a->Ident, retenu});
    }
    return enfants;
}

} // namespace

uint32_t TXiPublicationSurInternet_Base::Chercher(uint32_t AIdentOuPere, const QString& ANom, uint32_t AIndice) const {
    if (!ANom.isEmpty() || AIndice != 0)
        return Entree(*this, AIdentOuPere, ANom, AIndice);
    return NumeroDIdent(AIdentOuPere);
}

bool TXiPublicationSurInternet_Base::EstPublie(uint32_t AIdentOuPere, const QString& ANom, uint32_t AIndice) const {
    const TypeEntree* a = Contenu(Chercher(AIdentOuPere, ANom, AIndice));
    return a && a->Publie;
}

uint32_t TXiPublicationSurInternet_Base::IdentPereDe(uint32_t AIdentOuPere, const QString& ANom,
                                                     uint32_t AIndice) const {
    const TypeEntree* a = Contenu(Chercher(AIdentOuPere, ANom, AIndice));
    return a ? a->IdentPere : 0;
}

uint32_t TXiPublicationSurInternet_Base::IndiceDe(uint32_t AIdentOuPere, const QString& ANom, uint32_t AIndice) const {
    const TypeEntree* a = Contenu(Chercher(AIdentOuPere, ANom, AIndice));
    return a ? a->Indice : 0;
}

bool TXiPublicationSurInternet_Base::EstPublieDIdent(uint32_t AIdent) const {
    const TypeEntree* a = Contenu(NumeroDIdent(AIdent));
    return a && a->Publie;
}

uint32_t TXiPublicationSurInternet_Base::IdentPereDIdent(uint32_t AIdent) const {
    const TypeEntree* a = Contenu(NumeroDIdent(AIdent));
    return a ? a->IdentPere : 0;
}

uint32_t TXiPublicationSurInternet_Base::IndiceDIdent(uint32_t AIdent) const {
    const TypeEntree* a = Contenu(NumeroDIdent(AIdent));
    return a ? a->Indice : 0;
}

uint32_t TXiPublicationSurInternet_Base::IdentCategorie(uint32_t AIdentPere, const QString& ANom,
                                                        uint32_t AIndice) const {
    const TypeEntree* a = Contenu(Entree(*this, AIdentPere, ANom, AIndice));
    return a && a->TypeVariable == TypeHttpCategorie ? a->Ident : 0;
}

void TXiPublicationSurInternet_Base::LireValeur(TypeHttpVariable ATypeVariable, uint32_t AIdentPere, QString& AValeur,
                                                uint32_t AIndice, const QString& ANom) const {
    const TypeEntree* a = Contenu(Entree(*this, AIdentPere, ANom, AIndice));
    if (a && a->TypeVariable == ATypeVariable)
        AValeur = a->Valeur;
    else
        AValeur.clear();
}

void TXiPublicationSurInternet_Base::LireValeurChaine(uint32_t AIdentPere, const QString& ANom, QString& AValeur,
                                                      uint32_t AIndice) const {
    LireValeur(TypeHttpString, AIdentPere, AValeur, AIndice, ANom);
}

// Depth first, each entry before its descendants. The tree links children to
// their parent's ident, which a modification can turn into a cycle: each
// parent is walked once, so a cycle ends the walk instead of looping.
void TXiPublicationSurInternet_Base::NumerosEnfants(uint32_t AIdentPere, const QString& ANom,
                                                    TCardinalDynArray& ANumeros, bool ARecursif,
                                                    uint32_t AIndice) const {
    struct TypeNiveau {
        std::vector<TypeEnfant> Enfants;
        std::size_t Position = 0;
    };
    std::vector<uint32_t> numeros;
    std::unordered_set<uint32_t> parcourus{AIdentPere};
    std::vector<TypeNiveau> pile;
    pile.push_back({Enfants(*this, AIdentPere, ANom, AIndice)});
    while (!pile.empty()) {
        TypeNiveau& niveau = pile.back();
        if (niveau.Position == niveau.Enfants.size()) {
            pile.pop_back();
            continue;
        }
        const TypeEnfant enfant = niveau.Enfants[niveau.Position++];
        if (enfant.Retenu)
            numeros.push_back(enfant.Numero);
        if (ARecursif && parcourus.insert(enfant.Ident).second)
            pile.push_back({Enfants(*this, enfant.Ident, ANom, 0)});
    }
    ANumeros = TCardinalDynArray(std::span<const uint32_t>(numeros));
}

// A space whose category or tab category is missing has no tab: walking from
// ident 0 would give the root's entries, hence the tabs of every space.
void TXiPublicationSurInternet_Base::NumerosOngletsDeLEspace(TypeGenreEspace AEspace,
                                                             TCardinalDynArray& ANumeros) const {
    ANumeros = TCardinalDynArray();
    const uint32_t espace = IdentCategorie(0, NomEspace(), uint32_t(AEspace));
    if (espace == 0)
        return;
    const uint32_t onglets = IdentCategorie(espace, NomOnglet(), 0);
    if (onglets == 0)
        return;
    NumerosEnfants(onglets, NomOnglet(), ANumeros, true, 0);
}

void TXiPublicationSurInternet_Base::GenresOngletsDeLEspace(TypeGenreEspace AEspace, bool AAvecOngletsGeneraux,
                                                            std::vector<TypeGenreOngletInternet>& AGenres,
                                                            bool AAvecOngletParametrage) const {
    AGenres.clear();
    TCardinalDynArray numeros;
    NumerosOngletsDeLEspace(AEspace, numeros);
    for (uint32_t n : numeros) {
        TypeEntree a;
        LireArticleSiExiste(n, a);
        // An index outside the enumeration names no tab.
        if (a.Indice > uint32_t(TypeInfoTypeGenreOngletInternet.MaxValue))
            continue;
        const auto genre = TypeGenreOngletInternet(a.Indice);
        if (!AAvecOngletsGeneraux && TTypeGenresOngletInternet::EstUnOngletGeneral(genre))
            continue;
        if (!AAvecOngletParametrage && TTypeGenresOngletInternet::EstUnOngletDeParametrage(genre))
            continue;
        AGenres.push_back(genre);
    }
}

namespace {

// The first tab of that kind among the tabs of the space; 0 when none.
uint32_t NumeroOnglet(const TXiPublicationSurInternet_Base& ATable, TypeGenreEspace AEspace,
                      TypeGenreOngletInternet AGenreOnglet) {
    TCardinalDynArray numeros;
    ATable.NumerosOngletsDeLEspace(AEspace, numeros);
    for (uint32_t n : numeros) {
        const TypeEntree* a = ATable.Contenu(n);
        if (a && a->Indice == uint32_t(AGenreOnglet))
            return n;
    }
    return 0;
}

} // namespace

uint32_t TXiPublicationSurInternet_Base::IdentOnglet(TypeGenreEspace AEspace,
                                                     TypeGenreOngletInternet AGenreOnglet) const {
    const TypeEntree* a = Contenu(NumeroOnglet(*this, AEspace, AGenreOnglet));
    return a ? a->Ident : 0;
}

bool TXiPublicationSurInternet_Base::OngletPublie(TypeGenreEspace AEspace, TypeGenreOngletInternet AGenreOnglet) const {
    const TypeEntree* a = Contenu(NumeroOnglet(*this, AEspace, AGenreOnglet));
    return a && a->Publie;
}

uint32_t TXiPublicationSurInternet_Base::GenreOngletPere(TypeGenreEspace AEspace,
                                                         TypeGenreOngletInternet AGenreOnglet) const {
    const TypeEntree* a = Contenu(NumeroOnglet(*this, AEspace, AGenreOnglet));
    if (!a)
        return 0;
    const TypeEntree* pere = Contenu(NumeroDIdent(a->IdentPere));
    return pere ? pere->Indice : 0;
}

uint32_t TXiPublicationSurInternet_Base::NumeroAdresseServeur() const {
    const uint32_t divers = IdentCategorie(0, NomDivers(), 0);
    return divers ? Entree(*this, divers, NomAdresseServeur(), 0) : 0;
}

uint32_t TXiPublicationSurInternet_Base::NumeroPortTCP() const {
    const uint32_t divers = IdentCategorie(0, NomDivers(), 0);
    return divers ? Entree(*this, divers, NomPortTCP(), 0) : 0;
}

void TXiPublicationSurInternet_Base::LireAdresseServeur(QString& AValeur) const {
    AValeur.clear();
    if (const uint32_t divers = IdentCategorie(0, NomDivers(), 0))
        LireValeurChaine(divers, NomAdresseServeur(), AValeur);
}

void TXiPublicationSurInternet_Base::LirePortTCP(QString& AValeur) const {
    AValeur.clear();
    if (const uint32_t divers = IdentCategorie(0, NomDivers(), 0))
        LireValeurChaine(divers, NomPortTCP(), AValeur);
}

namespace {

// The category "EnvoiEmail" under "Divers"; 0 when either is missing.
uint32_t IdentEnvoiEmail(const TXiPublicationSurInternet_Base& ATable) {
    const uint32_t divers = ATable.IdentCategorie(0, NomDivers(), 0);
    return divers ? ATable.IdentCategorie(divers, NomEnvoiEmail(), 0) : 0;
}

} // namespace

uint32_t TXiPublicationSurInternet_Base::NumeroEmailWebmaster() const {
    const uint32_t envoi = IdentEnvoiEmail(*this);
    return envoi ? Entree(*this, envoi, NomWebmaster(), 0) : 0;
}

uint32_t TXiPublicationSurInternet_Base::NumeroEmailSecretariat() const {
    const uint32_t envoi = IdentEnvoiEmail(*this);
    return envoi ? Entree(*this, envoi, NomSecretariat(), 0) : 0;
}

void TXiPublicationSurInternet_Base::LireEmailWebmaster(QString& AValeur) const {
    AValeur.clear();
    if (const uint32_t envoi = IdentEnvoiEmail(*this))
        LireValeurChaine(envoi, NomWebmaster(), AValeur);
}

void TXiPublicationSurInternet_Base::LireEmailSecretariat(QString& AValeur) const {
    AValeur.clear();
    if (const uint32_t envoi = IdentEnvoiEmail(*this))
        LireValeurChaine(envoi, NomSecretariat(), AValeur);
}

} // namespace vsm
