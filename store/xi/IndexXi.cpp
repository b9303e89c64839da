#include "store/xi/IndexXi.h"

#include "core/options/OptionsLibrairies.h"
#include "platform/rtl/NomDeClasse.h"

#include <algorithm>

namespace vsm {

// ---------------------------------------------------------------------------
// Base

TIndexXi::~TIndexXi() = default;

int32_t TIndexXi::Comparer(const void* A, const void* B, int32_t ANbChamps) const {
    return FComparaison(A, B, ANbChamps);
}

int32_t TIndexXi::ComparerChamps(const void* A, const void* B, int32_t ANbChamps) {
    return FComparateur->ComparerArticles(A, B, ANbChamps);
}

QString TIndexXi::ToString() const {
    QString s = NomDeClasse(typeid(*this));
    if (FComparateur)
        s += QLatin1Char(' ') + FComparateur->ToString();
    return s;
}

// ---------------------------------------------------------------------------
// Creation index

TIndexCreation_::TIndexCreation_(TXi_* ATable) : TIndexXi(ATable) {
    FComparaison = TComparaisonIndex(this, &TIndexCreation_::ToujoursEgal);
}

void TIndexCreation_::Suivant(uint32_t& ARang, uint32_t& ANumero) {
    ++ARang;
    ANumero = FXi->NumeroParRangCreation(ARang);
}

uint32_t TIndexCreation_::NumeroParRang(uint32_t ARang) { return FXi->NumeroParRangCreation(ARang); }
uint32_t TIndexCreation_::RangDeNumero(uint32_t ANumero) { return FXi->RangCreationDeNumero(ANumero); }
TCardinalDynArray TIndexCreation_::Numeros() { return FXi->Numeros(); }
uint32_t TIndexCreation_::Nombre() { return FXi->NombreArticles(); }

// ---------------------------------------------------------------------------
// Comparison index

TIndexComparaison_::TIndexComparaison_(TXi_* ATable, std::unique_ptr<TFiltreChampBool> AFiltre,
                                       TMethodeModeIndexation AMode,
                                       std::unique_ptr<TComparateurChamps> AComparateurChamps)
    : TIndexXi(ATable), FMode(AMode), FFiltre(std::move(AFiltre)) {
    FComparateur = std::move(AComparateurChamps);
    FChamps = FComparateur->GetChamps();
    FComparaison = TComparaisonIndex(static_cast<TIndexXi*>(this), &TIndexComparaison_::ComparerChamps);
    Enregistrer();
}

TIndexComparaison_::TIndexComparaison_(TXi_* ATable, std::unique_ptr<TFiltreChampBool> AFiltre,
                                       TMethodeModeIndexation AMode, TComparaisonIndex AComparaison,
                                       TListeInfoChamps AChamps)
    : TIndexXi(ATable), FChamps(std::move(AChamps)), FMode(AMode), FFiltre(std::move(AFiltre)) {
    FComparaison = AComparaison;
    Enregistrer();
}

TIndexComparaison_::~TIndexComparaison_() { Desenregistrer(); }

void TIndexComparaison_::Enregistrer() {
    FXi->AjouterHook(this);
    FEnregistre = true;
    // An index created on a filled table starts with every article pending.
    for (const uint32_t n : FXi->EnumererNumeros())
        if (ModeDe(FXi->ContenuParNumero(n)) != modeNonIndexe)
            FEnAttente.Add(n);
}

void TIndexComparaison_::Desenregistrer() {
    if (!FEnregistre)
        return;
    FEnregistre = false;
    FXi->RetirerHook(this);
}

bool TIndexComparaison_::EstIndexDeclare() const {
    return FMode == MethodeDeclIndex(true) || FMode == MethodeDeclIndex(false);
}

bool TIndexComparaison_::EstIndexUnique() const { return FMode == MethodeDeclIndex(true); }

QString TIndexComparaison_::ToString() const { return TIndexXi::ToString(); }

// --- Searches -------------------------------------------------------------------

int32_t TIndexComparaison_::ComparerEntrees(uint32_t A, uint32_t B) {
    const void* ca = FXi->ContenuParNumero(A);
    const void* cb = FXi->ContenuParNumero(B);
    if (!ca)
        throw EExceptionArticleInexistant(FXi, A);
    if (!cb)
        throw EExceptionArticleInexistant(FXi, B);
    const int32_t r = FComparaison(ca, cb, 0);
    if (r != 0)
        return r;
    const TypeModeIndexation ma = ModeDe(ca), mb = ModeDe(cb);
    if (ma != mb)
        return ma < mb ? -1 : 1;
    return A < B ? -1 : (A > B ? 1 : 0);
}

uint32_t TIndexComparaison_::RangInsertion(const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero,
                                           int32_t ANbChamps, bool& ATrouve) {
    ATrouve = false;
    const uint32_t* elements = FListe.begin();
    int32_t bas = 0, haut = FListe.Count() - 1;
    bool dernierEgal = false;
    while (bas <= haut) {
        const int32_t milieu = int32_t(uint32_t(bas + haut) >> 1);
        const uint32_t numero = elements[milieu];
        const void* contenu = FXi->ContenuParNumero(numero);
        const int32_t r = FComparaison(contenu, AContenu, ANbChamps);
        dernierEgal = r == 0;
        if (r > 0) {
            haut = milieu - 1;
        } else if (r < 0) {
            bas = milieu + 1;
        } else {
            if (numero != ANumero)
                ATrouve = true;
            const TypeModeIndexation mode = ModeDe(contenu);
            if (mode > AMode || (mode == AMode && numero >= ANumero))
                haut = milieu - 1;
            else
                bas = milieu + 1;
        }
    }
    const uint32_t rang = uint32_t(bas) + 1;
    if (dernierEgal)
        FCacheRang = rang;
    return rang;
}

uint32_t TIndexComparaison_::RangExact(const void* AContenu, TypeModeIndexation AMode, uint32_t ANumero) {
    if (AMode == modeNonIndexe)
        return 0;
    const uint32_t* elements = FListe.begin();
    int32_t bas = 0, haut = FListe.Count() - 1;
    while (bas <= haut) {
        const int32_t milieu = int32_t(uint32_t(bas + haut) >> 1);
        const uint32_t numero = elements[milieu];
        if (numero == ANumero)
            return uint32_t(milieu) + 1;
        const void* contenu = FXi->ContenuParNumero(numero);
        int32_t r = FComparaison(contenu, AContenu, 0);
        if (r == 0) {
            const TypeModeIndexation mode = ModeDe(contenu);
            r = mode != AMode ? (mode < AMode ? -1 : 1) : (numero < ANumero ? -1 : 1);
        }
        if (r > 0)
            haut = milieu - 1;
        else
            bas = milieu + 1;
    }
    return 0;
}

uint32_t TIndexComparaison_::Rechercher(const void* ACle, int32_t ANbChamps, bool& ATrouve) {
    PlacerEnAttente();
    // Mode 0 and number 0 lie below every real entry: the first equal key is found.
    uint32_t rang = RangInsertion(ACle, modeNonIndexe, 0, ANbChamps, ATrouve);
    return rang;
}

uint32_t TIndexComparaison_::PlageEgaux(const void* ACle, int32_t ANbChamps, uint32_t& APremierRang) {
    bool trouve = false;
    APremierRang = Rechercher(ACle, ANbChamps, trouve);
    if (!trouve)
        return 0;
    // The first entry above the key, by bisection from the first equal one.
    const uint32_t* elements = FListe.begin();
    int32_t bas = int32_t(APremierRang) - 1, haut = FListe.Count();
    while (bas < haut) {
        const int32_t milieu = bas + (haut - bas) / 2;
        if (FComparaison(FXi->ContenuParNumero(elements[milieu]), ACle, ANbChamps) > 0)
            haut = milieu;
        else
            bas = milieu + 1;
    }
    return uint32_t(bas) - (APremierRang - 1);
}

TCardinalDynArray TIndexComparaison_::ChercherNumeros(const void* ACle, int32_t ANbChamps) {
    uint32_t premier = 0;
    const uint32_t n = PlageEgaux(ACle, ANbChamps, premier);
    if (n == 0)
        return {};
    return TCardinalDynArray(std::span<const uint32_t>(FListe.begin() + (premier - 1), n));
}

TArrayArticles_ TIndexComparaison_::ChercherArticles(const void* ACle, int32_t ANbChamps) {
    TArrayArticles_ r;
    for (const uint32_t n : ChercherNumeros(ACle, ANbChamps))
        r.push_back(FXi->ChercherArticleParNumero(n, 1));
    return r;
}

uint32_t TIndexComparaison_::CompterEgaux(const void* ACle, int32_t ANbChamps) {
    uint32_t premier = 0;
    return PlageEgaux(ACle, ANbChamps, premier);
}

uint32_t TIndexComparaison_::ChercherPremier(const void* ACle, int32_t ANbChamps) {
    bool trouve = false;
    const uint32_t rang = Rechercher(ACle, ANbChamps, trouve);
    return trouve ? FListe.GetVal(int32_t(rang) - 1) : 0;
}

TCardinalDynArray TIndexComparaison_::TrierNumeros(std::span<const uint32_t> ANumeros, bool ASansDoublons) {
    std::vector<uint32_t> numeros;
    numeros.reserve(ANumeros.size());
    for (const uint32_t n : ANumeros) {
        const void* contenu = FXi->ContenuParNumero(n);
        if (contenu && ModeDe(contenu) != modeNonIndexe)
            numeros.push_back(n);
    }
    TrierNumerosTimSort(numeros.data(), int32_t(numeros.size()),
                        TEvenement<int32_t(uint32_t, uint32_t)>(this, &TIndexComparaison_::ComparerEntrees));
    if (ASansDoublons)
        numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return TCardinalDynArray(std::span<const uint32_t>(numeros));
}

// --- Positional queries -----------------------------------------------------------

uint32_t TIndexComparaison_::NumeroParRang(uint32_t ARang) {
    PlacerEnAttente();
    if (ARang == 0 || ARang > uint32_t(FListe.Count()))
        return 0;
    return FListe.begin()[ARang - 1];
}

uint32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero) {
    PlacerEnAttente();
    const uint32_t nombre = uint32_t(FListe.Count());
    const uint32_t* elements = FListe.begin();
    if (FCacheRang >= 1 && FCacheRang <= nombre && ANumero != 0) {
        if (elements[FCacheRang - 1] == ANumero)
            return FCacheRang;
        // The next entry: walking the index in order costs nothing more.
        if (FCacheRang < nombre && elements[FCacheRang] == ANumero)
            return ++FCacheRang;
    }
    const void* contenu = FXi->ContenuParNumero(ANumero);
    if (!contenu)
        return 0;
    const uint32_t rang = RangExact(contenu, ModeDe(contenu), ANumero);
    if (rang > 0)
        FCacheRang = rang;
    return rang;
}

void TIndexComparaison_::Suivant(uint32_t& ARang, uint32_t& ANumero) {
    PlacerEnAttente();
    const uint32_t r = ARang;
    ARang = r + 1;
    const uint32_t nombre = uint32_t(FListe.Count());
    if (r + 1 <= nombre) {
        const uint32_t* elements = FListe.begin();
        if (r >= 1 && elements[r - 1] == ANumero) {
            ANumero = elements[r];
            FCacheRang = r + 1;
            return;
        }
        // The entry moved: entries were placed or removed before it. The walk goes on
        // after its new place, whichever way it moved.
        const uint32_t a = RangDeNumero(ANumero);
        if (a > 0) {
            ARang = a + 1;
            ANumero = NumeroParRang(a + 1);
            return;
        }
    }
    ANumero = 0;
}

TCardinalDynArray TIndexComparaison_::Numeros() {
    PlacerEnAttente();
    return FListe.Items();
}

uint32_t TIndexComparaison_::Nombre() {
    PlacerEnAttente();
    return uint32_t(FListe.Count());
}

// --- Pending entries ----------------------------------------------------------------

void TIndexComparaison_::PlacerEnAttente() {
    const int32_t nbAttente = FEnAttente.Count();
    if (nbAttente == 0)
        return;
    const bool verifier = OptionsLibrairies().xi.verifindexes;
    if (verifier)
        AutoVerifier();
    if (nbAttente == 1) {
        const uint32_t numero = FEnAttente.GetVal(0);
        const void* contenu = FXi->ContenuParNumero(numero);
        if (!contenu)
            throw EExceptionArticleInexistant(FXi, numero);
        bool trouve = false;
        const uint32_t rang = RangInsertion(contenu, ModeDe(contenu), numero, 0, trouve);
        FListe.Insert(int32_t(rang) - 1, numero);
        FEnAttente.Clear();
    } else {
        std::vector<uint32_t> attente(FEnAttente.begin(), FEnAttente.end());
        TrierNumerosTimSort(attente.data(), int32_t(attente.size()),
                            TEvenement<int32_t(uint32_t, uint32_t)>(this, &TIndexComparaison_::ComparerEntrees));
        FEnAttente.Clear();
        // One merging pass: each entry is searched from the place of the previous one.
        const uint32_t* anciens = FListe.begin();
        const int32_t nbAnciens = FListe.Count();
        std::vector<uint32_t> fusion;
        fusion.reserve(std::size_t(nbAnciens) + attente.size());
        int32_t position = 0;
        for (const uint32_t numero : attente) {
            int32_t bas = position, haut = nbAnciens;
            while (bas < haut) {
                const int32_t milieu = bas + (haut - bas) / 2;
                if (ComparerEntrees(anciens[milieu], numero) < 0)
                    bas = milieu + 1;
                else
                    haut = milieu;
            }
            fusion.insert(fusion.end(), anciens + position, anciens + bas);
            fusion.push_back(numero);
            position = bas;
        }
        fusion.insert(fusion.end(), anciens + position, anciens + nbAnciens);
        FListe.Assign(std::span<const uint32_t>(fusion));
    }
    if (verifier)
        AutoVerifier();
}

void TIndexComparaison_::AutoVerifier() {
    const uint32_t* elements = FListe.begin();
    for (int32_t i = 1; i < FListe.Count(); ++i) {
        const uint32_t na = elements[i - 1], nb = elements[i];
        const void* a = FXi->ContenuParNumero(na);
        const void* b = FXi->ContenuParNumero(nb);
        const int32_t r = FComparaison(a, b, 0);
        if (r > 0)
            throw Exception(QStringLiteral("Erreur de tri !"));
        if (r == 0) {
            const TypeModeIndexation ma = ModeDe(a), mb = ModeDe(b);
            if (ma > mb)
                throw Exception(QStringLiteral("Erreur de tri (mode indexation) !"));
            if (ma == modeUnique && mb == modeUnique)
                throw Exception(QStringLiteral("Erreur de tri (doublon) !"));
            if (ma == modeNonUnique && mb == modeNonUnique && nb <= na)
                throw Exception(QStringLiteral("Erreur de tri (numéros articles sur tri non unique)"));
        }
    }
}

// --- Hooks ---------------------------------------------------------------------------

bool TIndexComparaison_::AvantCreation(uint32_t ANumero, const void* AContenu) {
    FModeEcrit = ModeDe(AContenu);
    if (FModeEcrit != modeUnique)
        return true;
    // Pending entries take part in the uniqueness test.
    PlacerEnAttente();
    bool trouve = false;
    FRangInsertion = RangInsertion(AContenu, modeUnique, ANumero, 0, trouve);
    return !trouve;
}

void TIndexComparaison_::ApresCreation(uint32_t ANumero) {
    switch (FModeEcrit) {
    case modeUnique:
        FListe.Insert(int32_t(FRangInsertion) - 1, ANumero);
        if (OptionsLibrairies().xi.verifindexes)
            AutoVerifier();
        break;
    case modeNonUnique:
        FEnAttente.Add(ANumero);
        break;
    case modeNonIndexe:
        break;
    }
}

void TIndexComparaison_::LocaliserPrecedent(uint32_t ANumero, const void* AAncien, TypeModeIndexation AModeAncien) {
    FPositionPrecedente = -1;
    switch (AModeAncien) {
    case modeNonIndexe:
        FPlacePrecedente = TypePlace::NonIndexe;
        return;
    case modeNonUnique:
        if (FEnAttente.Contains(ANumero)) {
            FPlacePrecedente = TypePlace::EnAttente;
            return;
        }
        [[fallthrough]];
    case modeUnique:
        FPlacePrecedente = TypePlace::Liste;
        FPositionPrecedente = int32_t(RangExact(AAncien, AModeAncien, ANumero)) - 1;
        if (FPositionPrecedente < 0)
            FPlacePrecedente = TypePlace::Aucune;
        return;
    }
}

int32_t TIndexComparaison_::PositionPrecedenteVerifiee(uint32_t ANumero) {
    if (FPositionPrecedente >= 0 && FPositionPrecedente < FListe.Count() &&
        FListe.begin()[FPositionPrecedente] == ANumero)
        return FPositionPrecedente;
    // The list moved between the two halves of the write: find the number again.
    const uint32_t* elements = FListe.begin();
    for (int32_t i = 0; i < FListe.Count(); ++i)
        if (elements[i] == ANumero)
            return i;
    return -1;
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) {
    const TypeModeIndexation ancien = ModeDe(AAncien);
    FModeEcrit = ModeDe(ANouveau);
    FConcerne = !(ancien == FModeEcrit && (FModeEcrit == modeNonIndexe || FComparaison(AAncien, ANouveau, 0) == 0));
    if (!FConcerne)
        return true;
    if (FModeEcrit == modeUnique)
        PlacerEnAttente();
    LocaliserPrecedent(ANumero, AAncien, ancien);
    if (FModeEcrit == modeUnique) {
        bool trouve = false;
        FRangInsertion = RangInsertion(ANouveau, modeUnique, ANumero, 0, trouve);
        if (trouve)
            return false;
    }
    return true;
}

void TIndexComparaison_::ApresModification(uint32_t ANumero) {
    if (!FConcerne)
        return;
    FConcerne = false;
    switch (FPlacePrecedente) {
    case TypePlace::EnAttente:
        if (FModeEcrit == modeNonUnique)
            return;
        FEnAttente.Remove(ANumero);
        break;
    case TypePlace::Liste: {
        const int32_t position = PositionPrecedenteVerifiee(ANumero);
        if (position >= 0) {
            if (FModeEcrit == modeUnique) {
                int32_t destination = int32_t(FRangInsertion) - 1;
                if (position < destination)
                    --destination;
                FListe.MovePos(position, destination);
                if (OptionsLibrairies().xi.verifindexes)
                    AutoVerifier();
                return;
            }
            FListe.Delete(position);
        }
        break;
    }
    case TypePlace::Aucune:
    case TypePlace::NonIndexe:
        break;
    }
    if (FModeEcrit == modeUnique) {
        FListe.Insert(int32_t(FRangInsertion) - 1, ANumero);
        if (OptionsLibrairies().xi.verifindexes)
            AutoVerifier();
    } else if (FModeEcrit == modeNonUnique) {
        FEnAttente.Add(ANumero);
    }
}

bool TIndexComparaison_::AvantSuppression(uint32_t ANumero, const void* AContenu) {
    LocaliserPrecedent(ANumero, AContenu, ModeDe(AContenu));
    return true;
}

void TIndexComparaison_::ApresSuppression(uint32_t ANumero) {
    switch (FPlacePrecedente) {
    case TypePlace::EnAttente:
        FEnAttente.Remove(ANumero);
        break;
    case TypePlace::Liste: {
        const int32_t position = PositionPrecedenteVerifiee(ANumero);
        if (position >= 0)
            FListe.Delete(position);
        break;
    }
    case TypePlace::Aucune:
    case TypePlace::NonIndexe:
        break;
    }
}

void TIndexComparaison_::ApresVidage() {
    FEnAttente.Clear();
    FListe.Clear();
    FCacheRang = 0;
}

std::unique_ptr<TSauvegardeHookXi> TIndexComparaison_::DebuterTransaction() {
    FListe.InitTrans();
    FEnAttente.InitTrans();
    return nullptr;
}

void TIndexComparaison_::AnnulerTransaction(TSauvegardeHookXi*) {
    FListe.Rollback();
    FEnAttente.Rollback();
}

void TIndexComparaison_::ValiderTransaction(TSauvegardeHookXi*) {
    FListe.Commit();
    FEnAttente.Commit();
}

// ---------------------------------------------------------------------------
// Internal index, searches among a table's indexes

TIndexComparaisonInterne_::TIndexComparaisonInterne_(TXi_* ATable, std::unique_ptr<TComparateurChamps> AComparateur)
    : TIndexComparaison_(ATable, nullptr, MethodeDeclIndex(false), std::move(AComparateur)) {}

QString TIndexComparaisonInterne_::ToString() const {
    return QStringLiteral("IndexReferencement : ") + TIndexComparaison_::ToString();
}

std::vector<TIndexComparaison_*> IndexUniques(const TXi_* ATable) {
    std::vector<TIndexComparaison_*> r;
    for (int32_t i = 0; i < ATable->NombreHooks(); ++i)
        if (auto* index = dynamic_cast<TIndexComparaison_*>(ATable->Hook(i)))
            if (index->EstIndexUnique())
                r.push_back(index);
    return r;
}

TIndexComparaison_* ChercherIndexSurChamps(const TXi_* ATable, const TListeInfoChamps& AChamps) {
    TIndexComparaison_* nonUnique = nullptr;
    for (int32_t i = 0; i < ATable->NombreHooks(); ++i) {
        auto* index = dynamic_cast<TIndexComparaison_*>(ATable->Hook(i));
        if (!index || !index->EstIndexDeclare())
            continue;
        const TListeInfoChamps& cle = index->GetChamps();
        if (cle.size() < AChamps.size())
            continue;
        bool memes = true;
        for (std::size_t k = 0; k < AChamps.size() && memes; ++k)
            memes = std::find(AChamps.begin(), AChamps.end(), cle[k]) != AChamps.end();
        if (!memes)
            continue;
        if (index->EstIndexUnique())
            return index;
        if (!nonUnique)
            nonUnique = index;
    }
    return nonUnique;
}

TIndexComparaisonInterne_* CreerIndexInterne(TXi_* ATable, std::unique_ptr<TComparateurChamps> AComparateur) {
    return new TIndexComparaisonInterne_(ATable, std::move(AComparateur));
}

// ---------------------------------------------------------------------------
// Index cursor

bool TCurseurIndexXi::InitialiserSurCle(TIndexComparaison_* AIndex, const void* ACle, int32_t ANbChamps) {
    FIndex = AIndex;
    FXi = AIndex->GetXi();
    bool trouve = false;
    FRang = AIndex->Rechercher(ACle, ANbChamps, trouve);
    FNumero = AIndex->NumeroParRang(FRang);
    FEtat = eciPositionne;
    return trouve;
}

void TCurseurIndexXi::InitialiserAuDebut(TIndexXi* AIndex) {
    FIndex = AIndex;
    FXi = AIndex->Xi();
    FRang = 1;
    FNumero = AIndex->NumeroParRang(1);
    FEtat = eciPositionne;
}

bool TCurseurIndexXi::Suivant() {
    switch (FEtat) {
    case eciPositionne:
        if (FNumero != 0 && FXi->ExisteArticle(FNumero)) {
            FEtat = eciEnCours;
            return true;
        }
        FEtat = eciTermine;
        return false;
    case eciEnCours:
        FIndex->Suivant(FRang, FNumero);
        if (FNumero != 0)
            return true;
        FEtat = eciTermine;
        return false;
    case eciTermine:
        break;
    }
    return false;
}

bool TCurseurIndexXi::SuivantEtLireArticle(void* AContenu) {
    const bool suivant = Suivant();
    if (FXi)
        FXi->LireArticle(suivant ? FNumero : 0, AContenu);
    return suivant;
}

bool TCurseurIndexXi::SuivantEtLire(void* AContenu) {
    if (!Suivant())
        return false;
    FXi->LireArticle(FNumero, AContenu);
    return true;
}

} // namespace vsm
