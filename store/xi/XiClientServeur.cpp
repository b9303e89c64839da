#include "store/xi/XiClientServeur.h"

#include "core/meta/ChampsRTTI.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "platform/rtl/Encodages.h"

#include <algorithm>

namespace vsm {

namespace {

uint32_t LireCardinal(const void* AContenu, int32_t AOffset) {
    uint32_t v;
    std::memcpy(&v, static_cast<const unsigned char*>(AContenu) + AOffset, sizeof v);
    return v;
}

void EcrireCardinal(void* AContenu, int32_t AOffset, uint32_t AValeur) {
    std::memcpy(static_cast<unsigned char*>(AContenu) + AOffset, &AValeur, sizeof AValeur);
}

// An enumeration value stored on the field's size (one byte for the kinds).
uint32_t LireOrdinal(const void* AContenu, const TInfoChamp* AChamp) {
    const auto* p = static_cast<const unsigned char*>(AContenu) + AChamp->FOffset;
    switch (AChamp->FSize) {
    case 2: {
        uint16_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    case 4:
        return LireCardinal(AContenu, AChamp->FOffset);
    default:
        return *p;
    }
}

void EcrireOrdinal(void* AContenu, const TInfoChamp* AChamp, uint32_t AValeur) {
    auto* p = static_cast<unsigned char*>(AContenu) + AChamp->FOffset;
    switch (AChamp->FSize) {
    case 2: {
        const auto v = uint16_t(AValeur);
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case 4:
        EcrireCardinal(AContenu, AChamp->FOffset, AValeur);
        break;
    default:
        *p = uint8_t(AValeur);
    }
}

bool EstCardinal(const TInfoChamp* AChamp) {
    return AChamp && AChamp->FTypeInfo && AChamp->FTypeInfo->Kind == tkInteger &&
           AChamp->FTypeInfo->OrdType == TOrdType::otULong && AChamp->FSize == 4;
}

} // namespace

// ---------------------------------------------------------------------------
// Forbidden values

bool TListeValInterdites::Contient(uint32_t AValeur) const {
    return std::find(FValeurs.begin(), FValeurs.end(), AValeur) != FValeurs.end();
}

// ---------------------------------------------------------------------------
// References

TReferencement::~TReferencement() = default;

QString TReferencement::ToStringAvecNumeros(std::span<const uint32_t> ANumeros) const {
    QString r = ToString() + QLatin1Char('[');
    for (std::size_t i = 0; i < ANumeros.size(); ++i) {
        if (i > 0)
            r += QStringLiteral(", ");
        r += QString::number(ANumeros[i]);
    }
    return r + QLatin1Char(']');
}

TImplReferencement::TImplReferencement(TInfoChamp* AChamp, TXiClientServeur_* AOwner, bool ANullAutorise,
                                       bool AParIdent)
    : TReferencement(AChamp, AOwner), FNullAutorise(ANullAutorise), FParIdent(AParIdent) {}

uint32_t TImplReferencement::ValeurChamp(const void* AContenu) const { return LireCardinal(AContenu, FChamp->FOffset); }

bool TImplReferencement::EstValide(const void* AContenu) const {
    TXiClientServeur_* destination = TableDestination(AContenu);
    if (!destination)
        return true;
    const uint32_t valeur = ValeurChamp(AContenu);
    if (valeur == 0)
        return FNullAutorise || FOwner->VerificationReferencesSuspendue();
    uint32_t numero = valeur;
    if (FParIdent) {
        numero = destination->NumeroDIdent(valeur);
        if (numero == 0)
            return false;
    } else if (!destination->ExisteArticle(valeur)) {
        return false;
    }
    const TListeValInterdites* interdites = ValeursInterdites(AContenu);
    return !(interdites && interdites->Contient(numero));
}

uint32_t TImplReferencement::NumeroReference(const void* AContenu) const {
    const uint32_t valeur = ValeurChamp(AContenu);
    if (!FParIdent)
        return valeur;
    TXiClientServeur_* destination = TableDestination(AContenu);
    return destination ? destination->NumeroDIdent(valeur) : 0;
}

void TImplReferencement::Traduire(void* AContenu, TFonctionTraduction AFonction, void* AData) const {
    TXiClientServeur_* destination = TableDestination(AContenu);
    if (!destination)
        return;
    uint32_t valeur = ValeurChamp(AContenu);
    if (FParIdent)
        valeur = destination->NumeroDIdent(valeur);
    EcrireCardinal(AContenu, FChamp->FOffset, AFonction(AData, destination, valeur, FParIdent));
}

QString TImplReferencement::ToString() const {
    QString r = (FOwner ? FOwner->ToString() : QStringLiteral("NIL")) + QStringLiteral(" : ");
    QStringList options;
    if (FParIdent)
        options << QStringLiteral("par_ident");
    if (FNullAutorise)
        options << QStringLiteral("null_ok");
    if (!options.isEmpty())
        r += QLatin1Char('(') + options.join(QStringLiteral(", ")) + QStringLiteral(") ");
    return r + FChamp->FNomChamp + QStringLiteral(" -> ") + NomDestination();
}

void TImplReferencement::PreparerIndexRecherche(const TListeInfoChamps& AChamps) {
    FNbChamps = int32_t(AChamps.size());
    FIndexRecherche = ChercherIndexSurChamps(FOwner, AChamps);
    if (!FIndexRecherche)
        FIndexRecherche = CreerIndexInterne(FOwner, TComparateurChamps::CreerDepuisInfosChamps(AChamps));
}

uint32_t TImplReferencement::ValeurCherchee(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle) const {
    return FParIdent && ANumeroArticle != 0 ? ATableDest->IdentDeNumero(ANumeroArticle) : ANumeroArticle;
}

TypeListeCardinal TImplReferencement::ListeNumerosReferencant(const TXiClientServeur_* ATableDest,
                                                              uint32_t ANumeroArticle,
                                                              bool AIgnorerAutoreference) const {
    struct TContexte {
        const TImplReferencement* Ref;
        uint32_t Exclu;
        TypeListeCardinal Liste;
    } contexte{this, AIgnorerAutoreference && ATableDest == FOwner ? ANumeroArticle : 0, {}};
    if (!ATableDest)
        return contexte.Liste;
    TContenuTemporaire cle(FOwner);
    PourChaqueCle(
        ATableDest, ANumeroArticle, cle.Contenu(),
        [](void* AContexte, const void* ACle) {
            auto* c = static_cast<TContexte*>(AContexte);
            for (const uint32_t n : c->Ref->FIndexRecherche->ChercherNumeros(ACle, c->Ref->FNbChamps))
                if (n != c->Exclu)
                    c->Liste.Append(n);
            return false;
        },
        &contexte);
    return contexte.Liste;
}

bool TImplReferencement::ExisteReferencant(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                           bool AIgnorerAutoreference) const {
    struct TContexte {
        const TImplReferencement* Ref;
        uint32_t Exclu;
    } contexte{this, AIgnorerAutoreference && ATableDest == FOwner ? ANumeroArticle : 0};
    if (!ATableDest)
        return false;
    TContenuTemporaire cle(FOwner);
    return PourChaqueCle(
        ATableDest, ANumeroArticle, cle.Contenu(),
        [](void* AContexte, const void* ACle) {
            auto* c = static_cast<TContexte*>(AContexte);
            TIndexComparaison_* index = c->Ref->FIndexRecherche;
            uint32_t premier = 0;
            const uint32_t nombre = index->PlageEgaux(ACle, c->Ref->FNbChamps, premier);
            if (nombre == 0)
                return false;
            return nombre > 1 || c->Exclu == 0 || index->NumeroParRang(premier) != c->Exclu;
        },
        &contexte);
}

TReferencementSimple::TReferencementSimple(TInfoChamp* AChamp, TXiClientServeur_* AOwner, TXiClientServeur_* ATableDest,
                                           bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AChamp, AOwner, ANullAutorise, AParIdent), FTableDest(ATableDest) {
    PreparerIndexRecherche({AChamp});
}

bool TReferencementSimple::EstAutoReference() const { return FTableDest == FOwner; }

void TReferencementSimple::Enregistrer() {
    if (FTableDest)
        FTableDest->AjouterReferencementEntrant(this);
}

bool TReferencementSimple::MemeValeur(const void* A, const void* B) const { return ValeurChamp(A) == ValeurChamp(B); }

bool TReferencementSimple::PourChaqueCle(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle, void* ACle,
                                         TActionCle AAction, void* AContexte) const {
    if (ATableDest != FTableDest)
        return false;
    const uint32_t valeur = ValeurCherchee(ATableDest, ANumeroArticle);
    // An article without ident is referred to by nobody through its ident.
    if (FParIdent && ANumeroArticle != 0 && valeur == 0)
        return false;
    EcrireCardinal(ACle, FChamp->FOffset, valeur);
    return AAction(AContexte, ACle);
}

QString TReferencementSimple::NomDestination() const {
    return FTableDest ? FTableDest->ToString() : QStringLiteral("NIL");
}

TReferencementParGenre::TReferencementParGenre(TInfoChamp* AChamp, TXiClientServeur_* AOwner, TInfoChamp* AChampGenre,
                                               const TTypeInfo* ATypeInfoGenre, std::vector<TXiClientServeur_*> ATables,
                                               bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AChamp, AOwner, ANullAutorise, AParIdent), FMaxValGenre(uint32_t(ATables.size())),
      FChampGenre(AChampGenre), FTypeInfoChampGenre(ATypeInfoGenre), FTables(std::move(ATables)),
      FValsInterdites(FTables.size()) {
    PreparerIndexRecherche({AChampGenre, AChamp});
}

uint32_t TReferencementParGenre::Genre(const void* AContenu) const { return LireOrdinal(AContenu, FChampGenre); }

TXiClientServeur_* TReferencementParGenre::TableDestination(const void* AContenu) const {
    const uint32_t genre = Genre(AContenu);
    return genre < FMaxValGenre ? FTables[genre] : nullptr;
}

bool TReferencementParGenre::EstAutoReference() const {
    return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

void TReferencementParGenre::Enregistrer() {
    // Once per distinct table: the search below already covers every kind of that table.
    std::vector<TXiClientServeur_*> faites;
    for (TXiClientServeur_* t : FTables) {
        if (!t || std::find(faites.begin(), faites.end(), t) != faites.end())
            continue;
        faites.push_back(t);
        t->AjouterReferencementEntrant(this);
    }
}

bool TReferencementParGenre::MemeValeur(const void* A, const void* B) const {
    return ValeurChamp(A) == ValeurChamp(B) && Genre(A) == Genre(B);
}

bool TReferencementParGenre::PourChaqueCle(const TXiClientServeur_* ATableDest, uint32_t ANumeroArticle, void* ACle,
                                           TActionCle AAction, void* AContexte) const {
    const uint32_t valeur = ValeurCherchee(ATableDest, ANumeroArticle);
    if (FParIdent && ANumeroArticle != 0 && valeur == 0)
        return false;
    EcrireCardinal(ACle, FChamp->FOffset, valeur);
    for (uint32_t genre = 0; genre < FMaxValGenre; ++genre) {
        if (FTables[genre] != ATableDest)
            continue;
        EcrireOrdinal(ACle, FChampGenre, genre);
        if (AAction(AContexte, ACle))
            return true;
    }
    return false;
}

TListeValInterdites* TReferencementParGenre::ValeursInterdites(const void* AContenu) const {
    return ValeursInterditesDuGenre(Genre(AContenu));
}

TListeValInterdites* TReferencementParGenre::ValeursInterditesDuGenre(uint32_t AGenre) const {
    return AGenre < FMaxValGenre ? &FValsInterdites[AGenre] : nullptr;
}

QString TReferencementParGenre::NomDestination() const {
    return QStringLiteral("Table du genre ") + FChampGenre->FNomChamp;
}

// ---------------------------------------------------------------------------
// Kind association

void TAssocParGenreValeurEtTable::Declarer(const TTypeInfo* AEnumeration, std::vector<TXiClientServeur_*> ATables) {
    FAssoc[AEnumeration] = std::move(ATables);
}

const std::vector<TXiClientServeur_*>& TAssocParGenreValeurEtTable::TablesDeGenre(const TTypeInfo* AEnumeration) const {
    static const std::vector<TXiClientServeur_*> aucune;
    auto it = FAssoc.find(AEnumeration);
    return it == FAssoc.end() ? aucune : it->second;
}

TXiClientServeur_* TAssocParGenreValeurEtTable::TableDuGenre(const TTypeInfo* AEnumeration, uint32_t AValeur) const {
    const auto& tables = TablesDeGenre(AEnumeration);
    return AValeur < tables.size() ? tables[AValeur] : nullptr;
}

// ---------------------------------------------------------------------------
// Client-server table

TXiClientServeur_::TXiClientServeur_(const TypeDescriptionArticle& ADescription, int32_t AGenreIndexIdent)
    : TXiCourant(ADescription), FGenreIndexIdent(AGenreIndexIdent) {
    if (ADescription.TypeInfo) {
        TInfoChamp* champ = InfosChamps().GetInfoChamp(QStringLiteral("ident"));
        if (champ && !champ->FParent && EstCardinal(champ)) {
            FPositionIdent = champ->FOffset;
            FInfoChampIdent = champ;
        }
    }
    if (FPositionIdent >= 0 && (AGenreIndexIdent == 1 || AGenreIndexIdent == 2))
        CreerIndexIdent(AGenreIndexIdent == 1);
}

TXiClientServeur_::~TXiClientServeur_() {
    FReferencesSortantes.clear();
    FReferencesEntrantes.clear();
}

void TXiClientServeur_::DeclarerReferences() {}
void TXiClientServeur_::DeclarerValeursInterdites() {}

void TXiClientServeur_::CreerIndexIdent(bool AUnique) {
    FIndexIdent = new TIndexComparaison_(this, nullptr, MethodeDeclIndex(AUnique),
                                         TComparateurChamps::CreerDepuisInfosChamps({FInfoChampIdent}));
}

uint32_t TXiClientServeur_::ProchainIdent() {
    if (!FTirageEnCours) {
        FCompteurAvantTirage = FCompteurIdent;
        FTirageEnCours = true;
    }
    return ++FCompteurIdent;
}

uint32_t TXiClientServeur_::IdentDeContenu(const void* AContenu) const {
    return FIndexIdent ? LireCardinal(AContenu, FPositionIdent) : 0;
}

void TXiClientServeur_::DefinirIdentContenu(void* AContenu, uint32_t AIdent) const {
    if (FIndexIdent)
        EcrireCardinal(AContenu, FPositionIdent, AIdent);
}

uint32_t TXiClientServeur_::NumeroDIdent(uint32_t AIdent) const {
    if (!FIndexIdent)
        return 0;
    auto* moi = const_cast<TXiClientServeur_*>(this);
    TContenuTemporaire cle(moi);
    EcrireCardinal(cle.Contenu(), FPositionIdent, AIdent);
    return FIndexIdent->ChercherPremier(cle.Contenu(), 1);
}

uint32_t TXiClientServeur_::NumeroDIdentVerifie(uint32_t AIdent) const {
    if (AIdent == 0)
        return 0;
    const uint32_t numero = NumeroDIdent(AIdent);
    if (numero == 0)
        throw EExceptionArticleInexistant(this, AIdent);
    return numero;
}

uint32_t TXiClientServeur_::IdentDeNumero(uint32_t ANumero) const {
    if (!FIndexIdent)
        return 0;
    const void* contenu = ContenuParNumero(ANumero);
    return contenu ? LireCardinal(contenu, FPositionIdent) : 0;
}

uint32_t TXiClientServeur_::IdentDeNumeroVerifie(uint32_t ANumero) const {
    if (ANumero == 0)
        return 0;
    if (!ExisteArticle(ANumero))
        throw EExceptionArticleInexistant(this, ANumero);
    return IdentDeNumero(ANumero);
}

TCardinalDynArray TXiClientServeur_::IdentsDeNumeros(std::span<const uint32_t> ANumeros) const {
    TCardinalDynArray r;
    r.SetLength(int32_t(ANumeros.size()));
    for (std::size_t i = 0; i < ANumeros.size(); ++i)
        r[int32_t(i)] = IdentDeNumero(ANumeros[i]);
    return r;
}

TCardinalDynArray TXiClientServeur_::NumerosParIdent() const {
    return FIndexIdent ? FIndexIdent->Numeros() : TCardinalDynArray();
}

// --- Guarded writes

uint32_t TXiClientServeur_::AjouterArticle(const void* AContenu) {
    const uint32_t numero = TXiCourant::AjouterArticle(AContenu);
    FTirageEnCours = false;
    return numero;
}

uint32_t TXiClientServeur_::Creer(void* AContenu) {
    VerifierReferences(AContenu);
    if (FPersistance)
        return FPersistance->CreerArticle(AContenu);
    uint32_t numero;
    if (FIndexIdent) {
        DefinirIdentContenu(AContenu, ProchainIdent());
        numero = AjouterArticle(AContenu);
        FTirageEnCours = false;
        if (numero == 0)
            --FCompteurIdent;
    } else {
        numero = AjouterArticle(AContenu);
    }
    // A refusal is an error with or without ident: never a silent 0.
    if (numero == 0)
        throw EExceptionCreationImpossible(this);
    return numero;
}

void TXiClientServeur_::Modifier(uint32_t ANumero, const void* AContenu) {
    VerifierAvantModification(ANumero, AContenu);
    if (FPersistance)
        FPersistance->ModifierArticle(ANumero, AContenu);
    else if (!ModifierArticle(ANumero, AContenu))
        throw EExceptionModificationImpossible();
}

void TXiClientServeur_::Supprimer(uint32_t ANumero) {
    VerifierAvantSuppression(ANumero);
    if (FPersistance)
        FPersistance->SupprimerArticle(ANumero);
    else if (!SupprimerArticle(ANumero))
        throw EExceptionArticleInexistant(this, ANumero);
}

// --- Declarations

void TXiClientServeur_::EnregistrerReferencement(std::shared_ptr<TImplReferencement> AReferencement) {
    TImplReferencement* r = AReferencement.get();
    FReferencesSortantes.push_back(std::move(AReferencement));
    r->Enregistrer();
}

void TXiClientServeur_::AjouterReferencementEntrant(TImplReferencement* AReferencement) {
    FReferencesEntrantes.push_back(AReferencement);
}

void TXiClientServeur_::DeclarerReference(const QString& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise) {
    for (TInfoChamp* champ : InfosChamps().GetChamps(ANomChamp))
        if (champ)
            EnregistrerReferencement(
                std::make_shared<TReferencementSimple>(champ, this, ATableDest, ANullAutorise, false));
}

void TXiClientServeur_::DeclarerReferenceParIdent(const QString& ANomChamp, TXiClientServeur_* ATableDest,
                                                  bool ANullAutorise) {
    for (TInfoChamp* champ : InfosChamps().GetChamps(ANomChamp))
        if (champ)
            EnregistrerReferencement(
                std::make_shared<TReferencementSimple>(champ, this, ATableDest, ANullAutorise, true));
}

void TXiClientServeur_::DeclarerReferenceParGenre(const TTypeInfo* AInfosGenre, bool AParIdent, bool ANullAutorise,
                                                  const QString& ANomChampGenre, const QString& ANomChamp) {
    TInfoChamp* champGenre = InfosChamps().GetInfoChamp(ANomChampGenre);
    if (!champGenre)
        throw Exception(QStringLiteral("Reference champ invalide : ") + ANomChampGenre);
    std::vector<TXiClientServeur_*> tables;
    if (FAssocGenres)
        tables = FAssocGenres->TablesDeGenre(AInfosGenre);
    for (TInfoChamp* champ : InfosChamps().GetChamps(ANomChamp))
        if (champ)
            EnregistrerReferencement(std::make_shared<TReferencementParGenre>(champ, this, champGenre, AInfosGenre,
                                                                              tables, ANullAutorise, AParIdent));
}

TImplReferencement* TXiClientServeur_::ReferencementSurChamp(const QString& ANomChamp) const {
    const TInfoChamp* champ = InfosChamps().GetInfoChamp(ANomChamp);
    if (!champ)
        throw Exception(QStringLiteral("Reference champ invalide : ") + ANomChamp);
    for (const auto& r : FReferencesSortantes)
        if (r->Champ() == champ)
            return r.get();
    throw Exception(QStringLiteral("Referencement non declare sur champ : ") + ANomChamp);
}

void TXiClientServeur_::DeclarerValeurInterdite(const QString& ANomChamp, uint32_t AValeur) {
    TImplReferencement* r = ReferencementSurChamp(ANomChamp);
    if (auto* parGenre = dynamic_cast<TReferencementParGenre*>(r)) {
        // Without a kind the value is forbidden for every kind.
        for (uint32_t g = 0; TListeValInterdites* l = parGenre->ValeursInterditesDuGenre(g); ++g)
            l->Ajouter(AValeur);
        return;
    }
    if (TListeValInterdites* l = r->ValeursInterdites(nullptr))
        l->Ajouter(AValeur);
}

void TXiClientServeur_::DeclarerValeurInterditeParGenre(const QString& ANomChamp, uint32_t AGenre, uint32_t AValeur) {
    TImplReferencement* r = ReferencementSurChamp(ANomChamp);
    auto* parGenre = dynamic_cast<TReferencementParGenre*>(r);
    if (!parGenre)
        throw Exception(QStringLiteral("Referencement non declare sur champ : ") + ANomChamp);
    if (TListeValInterdites* l = parGenre->ValeursInterditesDuGenre(AGenre))
        l->Ajouter(AValeur);
}

void TXiClientServeur_::InterdireValeurReference(const QString& ANomChamp, uint32_t AValeur) {
    const QString etoile = QStringLiteral("[*]");
    if (!ANomChamp.contains(etoile)) {
        DeclarerValeurInterdite(ANomChamp, AValeur);
        return;
    }
    const TListeInfoChamps champs = InfosChamps().GetChamps(ANomChamp);
    if (champs.empty())
        throw Exception(QStringLiteral("Reference champ invalide : ") + ANomChamp);
    for (const TInfoChamp* champ : champs)
        DeclarerValeurInterdite(champ->FNomChamp, AValeur);
}

// --- Empty articles and lookups

std::vector<TIndexComparaison_*> TXiClientServeur_::IndexRefusantContenu(const void* AContenu) const {
    std::vector<TIndexComparaison_*> r;
    for (THookXi* h : HooksRefusantCreation(AContenu))
        if (auto* index = dynamic_cast<TIndexComparaison_*>(h))
            r.push_back(index);
    return r;
}

void TXiClientServeur_::InitialiserCurseurAuDebut(TCurseurIndexXi& ACurseur) const {
    ACurseur.InitialiserAuDebut(IndexCreation());
}

uint32_t TXiClientServeur_::ChercherParLibelleTolerant(TIndexComparaison_* AIndex, const QString& ATexte,
                                                       const void* ACle) {
    const TListeInfoChamps& champs = AIndex->GetChamps();
    auto libelle =
        std::find_if(champs.begin(), champs.end(), [](const TInfoChamp* c) { return c->FTypeKind == tkUString; });
    if (libelle == champs.end())
        throw EInvalidOperation(QStringLiteral("Recherche tolérante sur un index sans libellé"));
    const int32_t offset = (*libelle)->FOffset;
    auto texte = [offset](void* AContenu) -> QString& {
        return *reinterpret_cast<QString*>(static_cast<unsigned char*>(AContenu) + offset);
    };
    TContenuTemporaire cle(this);
    if (ACle)
        CopierContenu(cle.Contenu(), ACle);
    texte(cle.Contenu()) = TEncoding::ASCII()->GetString(TEncoding::ASCII()->GetBytes(ATexte));
    TCurseurIndexXi curseur;
    curseur.InitialiserSurCle(AIndex, cle.Contenu(), 0);
    TContenuTemporaire trouve(this);
    if (!curseur.SuivantEtLire(trouve.Contenu()))
        return 0;
    for (const TInfoChamp* c : champs)
        if (c != *libelle && c->FComparateur(static_cast<const unsigned char*>(cle.Contenu()) + c->FOffset,
                                             static_cast<const unsigned char*>(trouve.Contenu()) + c->FOffset) != 0)
            return 0;
    return ComparerSansCasseNiAccentsLocale(Trim(texte(trouve.Contenu())), Trim(ATexte)) == 0 ? curseur.FNumero : 0;
}

// --- Checks and queries

TReferencements TXiClientServeur_::ReferencesInvalides(const void* AContenu) const {
    TReferencements r;
    for (const auto& ref : FReferencesSortantes)
        if (!ref->EstValide(AContenu))
            r.push_back(ref);
    return r;
}

void TXiClientServeur_::VerifierReferences(const void* AContenu) const {
    TReferencements invalides = ReferencesInvalides(AContenu);
    if (!invalides.empty())
        throw EExceptionReferencementInvalide(std::move(invalides));
}

void TXiClientServeur_::VerifierAvantModification(uint32_t ANumero, const void* ANouveau) const {
    const void* ancien = ContenuParNumero(ANumero);
    if (!ancien)
        throw EExceptionArticleInexistant(this, ANumero);
    TReferencements invalides;
    for (const auto& ref : FReferencesSortantes)
        if (!ref->MemeValeur(ANouveau, ancien) && !ref->EstValide(ANouveau))
            invalides.push_back(ref);
    if (!invalides.empty())
        throw EExceptionReferencementInvalide(std::move(invalides));
    if (IdentDeContenu(ANouveau) != IdentDeContenu(ancien))
        throw EExceptionModificationIdent();
}

void TXiClientServeur_::VerifierAvantSuppression(uint32_t ANumero) const {
    if (ANumero == 0 || !EstReference(ANumero))
        return;
    std::vector<TypeReferencementAvecNumeros> references;
    for (TImplReferencement* ref : FReferencesEntrantes) {
        TypeListeCardinal numeros = ref->ListeNumerosReferencant(this, ANumero, true);
        if (numeros.IsEmpty())
            continue;
        // The exception keeps the reference beyond the owner's life only through
        // the owner's own shared pointer.
        std::shared_ptr<const IReferencementXi> partage;
        for (const auto& r : ref->Owner()->ReferencementsSortants())
            if (r.get() == ref)
                partage = r;
        std::vector<uint32_t> liste;
        for (const uint32_t n : numeros)
            liste.push_back(n);
        references.push_back({partage, std::move(liste)});
    }
    throw EExceptionReferencementArticleSurSuppression(this, references, ANumero);
}

template <class Filtre>
bool TXiClientServeur_::EstReferenceSi(uint32_t ANumero, Filtre AFiltre) const {
    for (TImplReferencement* ref : FReferencesEntrantes)
        if (AFiltre(ref->Owner()) && ref->ExisteReferencant(this, ANumero, true))
            return true;
    return false;
}

bool TXiClientServeur_::EstReference(uint32_t ANumero) const {
    return EstReferenceSi(ANumero, [](const TXiClientServeur_*) { return true; });
}

bool TXiClientServeur_::EstReferenceParTable(uint32_t ANumero, const TXiClientServeur_* ATable) const {
    return EstReferenceSi(ANumero, [ATable](const TXiClientServeur_* t) { return t == ATable; });
}

bool TXiClientServeur_::EstReferenceParTables(uint32_t ANumero, std::span<TXiClientServeur_* const> ATables) const {
    return EstReferenceSi(ANumero, [ATables](const TXiClientServeur_* t) {
        return std::find(ATables.begin(), ATables.end(), t) != ATables.end();
    });
}

bool TXiClientServeur_::EstReferenceHorsTables(uint32_t ANumero, std::span<TXiClientServeur_* const> ATables) const {
    return EstReferenceSi(ANumero, [ATables](const TXiClientServeur_* t) {
        return std::find(ATables.begin(), ATables.end(), t) == ATables.end();
    });
}

uint32_t TXiClientServeur_::NombreReferences(uint32_t ANumero) const {
    uint32_t total = 0;
    for (TImplReferencement* ref : FReferencesEntrantes)
        total += uint32_t(ref->ListeNumerosReferencant(this, ANumero, true).Count());
    return total;
}

TypeListeCardinal TXiClientServeur_::ListeNumerosReferencantParTable(uint32_t ANumero,
                                                                     const TXiClientServeur_* ATable) const {
    TypeListeCardinal r;
    for (TImplReferencement* ref : FReferencesEntrantes)
        if (ref->Owner() == ATable)
            r.Append(ref->ListeNumerosReferencant(this, ANumero, true));
    return r;
}

void TXiClientServeur_::TraduireReferences(void* AContenu, bool AVerifier, TFonctionTraduction AFonction,
                                           void* AData) const {
    if (AVerifier)
        VerifierReferences(AContenu);
    for (const auto& ref : FReferencesSortantes)
        ref->Traduire(AContenu, AFonction, AData);
}

bool TXiClientServeur_::TableReferenceePourChamp(const TInfoChamp* AChamp, const void* AContenu,
                                                 TXiClientServeur_*& ATable) const {
    for (const auto& ref : FReferencesSortantes) {
        if (ref->Champ() == AChamp) {
            ATable = ref->TableDestination(AContenu);
            return true;
        }
    }
    ATable = nullptr;
    return false;
}

TListeInfoChamps TXiClientServeur_::ChampsAutoReferences() const {
    TListeInfoChamps r;
    for (const auto& ref : FReferencesSortantes)
        if (ref->EstAutoReference())
            r.push_back(ref->Champ());
    return r;
}

TIndexComparaison_* TXiClientServeur_::IndexUniqueSansAutoReference() const {
    const TListeInfoChamps autoReferences = ChampsAutoReferences();
    for (TIndexComparaison_* index : IndexUniques(this)) {
        if (index == FIndexIdent)
            continue;
        if (!ChampsCommuns(index->GetChamps(), autoReferences))
            return index;
    }
    return nullptr;
}

void TXiClientServeur_::SuspendreVerificationReferences(bool ASuspendre) {
    FVerificationSuspendue = ASuspendre;
    if (ASuspendre)
        return;
    for (const uint32_t n : EnumererNumeros()) {
        TReferencements invalides = ReferencesInvalides(ContenuParNumero(n));
        if (!invalides.empty()) {
            FVerificationSuspendue = true;
            throw EExceptionReferencementInvalide(std::move(invalides));
        }
    }
}

// --- Transactional state

void TXiClientServeur_::SauverEtat(TEtatXi& AEtat) const {
    TXiCourant::SauverEtat(AEtat);
    AEtat.FCompteurDerive = FTirageEnCours ? FCompteurAvantTirage : FCompteurIdent;
}

void TXiClientServeur_::RestaurerEtat(const TEtatXi& AEtat) {
    TXiCourant::RestaurerEtat(AEtat);
    FCompteurIdent = AEtat.FCompteurDerive;
}

} // namespace vsm
