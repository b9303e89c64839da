#include "core/values/ArrayOf.h"

#include "core/meta/Flux.h"
#include "core/meta/Formatter.h"
#include "core/meta/ListeMetaInfo.h"

#include <algorithm>
#include <new>

namespace vsm {

namespace {

TObjetSerialisable* CreerAucun(bool) { return nullptr; }

template <class A>
TCustomArray* CreerTableau(int32_t ATaille, int32_t AIncrementTaille) {
    A* a = Creer<A>();
    a->SetTaille(ATaille);
    a->SetIncrementTaille(AIncrementTaille);
    return a;
}

// Arrays are never freed by their references: the flag is not used.
template <class A>
TObjetSerialisable* CreerTableauSerialisable(bool) {
    return CreerTableau<A>(0, 100);
}

template <class T>
inline constexpr const char* NomClasseArray = nullptr;
template <>
inline constexpr const char* NomClasseArray<TValeurString> = "TArrayOfString";
template <>
inline constexpr const char* NomClasseArray<TValeurCardinal> = "TArrayOfCardinal";
template <>
inline constexpr const char* NomClasseArray<TValeurInteger> = "TArrayOfInteger";
template <>
inline constexpr const char* NomClasseArray<TValeurObject> = "TArrayOfObject";

QString Booleen(bool AValeur) { return AValeur ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

constinit const TClasseArray TCustomArray::Classe = {
    {{"TCustomArray", &TObjetSerialisable::Classe}, &CreerAucun, &TCustomArray::DeclarerInstanciateurs},
    nullptr,
    nullptr};

template <class T>
constinit const TClasseArray TArrayOf<T>::Classe = {
    {{NomClasseArray<T>, &TCustomArray::Classe}, &CreerTableauSerialisable<TArrayOf<T>>, nullptr},
    &T::Descripteur(),
    &CreerTableau<TArrayOf<T>>};

template class TArrayOf<TValeurString>;
template class TArrayOf<TValeurCardinal>;
template class TArrayOf<TValeurInteger>;
template class TArrayOf<TValeurObject>;

constinit const TClasseArray TArrayOfNumero::Classe = {
    {{"TArrayOfNumero", &TArrayOfCardinal::Classe}, &CreerTableauSerialisable<TArrayOfNumero>, nullptr},
    &TValeurCardinal::Descripteur(),
    &CreerTableau<TArrayOfNumero>};

TArrayOfNumero::TArrayOfNumero(bool ADoublonsAutorises, bool AToujoursTrie) : TArrayOfCardinal(0, 100) {
    SetDoublonsAutorises(ADoublonsAutorises);
    SetToujoursTrie(AToujoursTrie);
}

// --- Life and storage ---

TCustomArray::TCustomArray(const TDescripteurValeur& ADescripteur, int32_t ATaille, int32_t AIncrementTaille)
    : TObjetSerialisable(false), FDescripteur(&ADescripteur), FIncrementTaille(AIncrementTaille) {
    SetTaille(ATaille);
}

TCustomArray::~TCustomArray() {
    Vider();
    Redimensionner(0);
    PoserParam(nullptr, false);
}

void TCustomArray::Redimensionner(int32_t ATaille) {
    const TDescripteurValeur& d = *FDescripteur;
    const std::align_val_t alignement{std::size_t(d.Alignement)};
    unsigned char* nouveau = nullptr;
    if (ATaille > 0) {
        nouveau = static_cast<unsigned char*>(::operator new(std::size_t(ATaille) * std::size_t(d.Taille), alignement));
        for (int32_t i = 0; i < ATaille; ++i)
            d.Construire(nouveau + std::size_t(i) * std::size_t(d.Taille));
    }
    const int32_t gardes = std::min(ATaille, FNombreElements);
    for (int32_t i = 0; i < gardes; ++i)
        d.Echanger(nouveau + std::size_t(i) * std::size_t(d.Taille), Case(i));
    for (int32_t i = 0; i < FTaille; ++i)
        d.Detruire(Case(i));
    if (FStockage)
        ::operator delete(FStockage, alignement);
    FStockage = nouveau;
    FTaille = ATaille;
    FNombreElements = gardes;
}

void TCustomArray::SetTaille(int32_t ATaille) {
    if (ATaille > FNombreElements && ATaille != FTaille)
        Redimensionner(ATaille);
}

void TCustomArray::SetNombreElements(int32_t ANombre) {
    if (ANombre < 0)
        ANombre = 0;
    // A count beyond the storage (a stream with a capacity below its count)
    // grows the storage, so that every element has its slot.
    if (ANombre > FTaille)
        Redimensionner(ANombre);
    // Slots past the count hold the cleared value.
    for (int32_t i = ANombre; i < FNombreElements; ++i)
        FDescripteur->Vider(Case(i), FLibererElements);
    FNombreElements = ANombre;
}

void TCustomArray::Vider() {
    for (int32_t i = 0; i < FNombreElements; ++i)
        ViderElement(i);
    FNombreElements = 0;
}

void TCustomArray::PoserParam(TObjetInterfacable* AParam, bool APossede) {
    TObjetInterfacable* ancien = FParamComparaison;
    const bool possedait = FPossedeParam;
    FParamComparaison = AParam;
    FPossedeParam = APossede;
    if (possedait && ancien && ancien != AParam)
        ancien->Detruire();
}

// --- Elements ---

const void* TCustomArray::ElementBrut(int32_t AIndice) const {
    return AIndice >= 0 && AIndice < FNombreElements ? Case(AIndice) : nullptr;
}

void TCustomArray::ViderElement(int32_t AIndice) {
    if (AIndice >= 0 && AIndice < FNombreElements)
        FDescripteur->Vider(Case(AIndice), FLibererElements);
}

TypeResultatComparaison TCustomArray::ComparerElements(int32_t AIndice1, int32_t AIndice2, int32_t AMode,
                                                       TObjetInterfacable* AParam) {
    return FDescripteur->Comparer(Case(AIndice1), Case(AIndice2), AMode, AParam);
}

bool TCustomArray::EstElementNul(int32_t AIndice) {
    const void* p = ElementBrut(AIndice);
    return !p || FDescripteur->EstValeurNulle(p);
}

void TCustomArray::SetElementBrut(int32_t AIndice, const void* AValeur) {
    if (FToujoursTrie || AIndice < 0 || AIndice >= FNombreElements)
        return;
    void* p = Case(AIndice);
    if (p != AValeur) {
        // The same object again: freeing the old value would free the new one.
        const bool memeObjet = FDescripteur->EstObjet && *static_cast<TObjetInterfacable* const*>(p) ==
                                                             *static_cast<TObjetInterfacable* const*>(AValeur);
        if (!memeObjet) {
            TValeurLocale copie(*FDescripteur);
            FDescripteur->Affecter(copie.Adresse(), AValeur);
            FDescripteur->Vider(p, FLibererElements);
            FDescripteur->Affecter(p, copie.Adresse());
        }
    }
    FTrie = false;
}

void TCustomArray::InsererInterne(const void* AValeur, int32_t AIndice) {
    // The value may live in the storage that is about to move.
    TValeurLocale copie(*FDescripteur);
    FDescripteur->Affecter(copie.Adresse(), AValeur);
    if (FNombreElements == FTaille)
        Redimensionner(FNombreElements + std::max(FIncrementTaille, 1));
    // The free slot at the count travels down to the insertion point.
    for (int32_t i = FNombreElements; i > AIndice; --i)
        FDescripteur->Echanger(Case(i), Case(i - 1));
    FDescripteur->Affecter(Case(AIndice), copie.Adresse());
    ++FNombreElements;
}

void TCustomArray::InsererBrut(const void* AValeur, int32_t AIndice) {
    if (FToujoursTrie || AIndice < 0 || AIndice > FNombreElements)
        return;
    InsererInterne(AValeur, AIndice);
    FTrie = false;
}

int32_t TCustomArray::AjouterBrut(const void* AValeur) {
    if (!FToujoursTrie) {
        const int32_t indice = FNombreElements;
        InsererInterne(AValeur, indice);
        FTrie = false;
        return indice;
    }
    int32_t indice = 0;
    const bool trouve = RechercherBrut(AValeur, FModeComparaison, true, 0, indice, FParamComparaison);
    if (trouve && !FDoublonsAutorises)
        return indice;
    InsererInterne(AValeur, indice);
    return indice;
}

int32_t TCustomArray::EnleverBrut(const void* AValeur, int32_t ANombre) {
    TValeurLocale copie(*FDescripteur);
    FDescripteur->Affecter(copie.Adresse(), AValeur);
    int32_t enleves = 0;
    while (ANombre < 0 || enleves < ANombre) {
        int32_t indice = 0;
        if (!RechercherBrut(copie.Adresse(), FModeComparaison, true, 0, indice, FParamComparaison))
            break;
        Supprimer(indice);
        ++enleves;
    }
    return enleves;
}

void TCustomArray::Supprimer(int32_t AIndice) {
    if (AIndice < 0 || AIndice >= FNombreElements)
        return;
    ViderElement(AIndice);
    // The cleared slot travels up to the end.
    for (int32_t i = AIndice; i < FNombreElements - 1; ++i)
        FDescripteur->Echanger(Case(i), Case(i + 1));
    --FNombreElements;
}

void TCustomArray::Echanger(int32_t AIndice1, int32_t AIndice2) {
    if (AIndice1 == AIndice2 || AIndice1 < 0 || AIndice2 < 0 || AIndice1 >= FNombreElements ||
        AIndice2 >= FNombreElements)
        return;
    FDescripteur->Echanger(Case(AIndice1), Case(AIndice2));
}

void TCustomArray::Deplacer(int32_t ADe, int32_t AVers) {
    // Taking the element out and failing to put it back would lose it: the
    // move is checked whole before anything changes.
    if (ADe == AVers || FToujoursTrie || ADe < 0 || AVers < 0 || ADe >= FNombreElements || AVers >= FNombreElements)
        return;
    if (ADe < AVers)
        for (int32_t i = ADe; i < AVers; ++i)
            FDescripteur->Echanger(Case(i), Case(i + 1));
    else
        for (int32_t i = ADe; i > AVers; --i)
            FDescripteur->Echanger(Case(i), Case(i - 1));
    FTrie = false;
}

void TCustomArray::ImporterBrut(const void* AValeurs, int32_t ANombre) {
    Vider();
    Redimensionner(std::max(ANombre, 0));
    const unsigned char* source = static_cast<const unsigned char*>(AValeurs);
    for (int32_t i = 0; i < ANombre; ++i)
        FDescripteur->Affecter(Case(i), source + std::size_t(i) * std::size_t(FDescripteur->Taille));
    FNombreElements = std::max(ANombre, 0);
    if (!FToujoursTrie)
        FTrie = false;
}

// --- Order and search ---

void TCustomArray::SetModeComparaison(int32_t AMode) {
    if (AMode == FModeComparaison)
        return;
    if (FToujoursTrie) {
        Trier(AMode, FParamComparaison);
        return;
    }
    FModeComparaison = AMode;
    FTrie = false;
}

void TCustomArray::SetToujoursTrie(bool AValeur) {
    if (AValeur == FToujoursTrie)
        return;
    if (AValeur)
        Trier(FModeComparaison, FParamComparaison);
    else
        FDoublonsAutorises = true;
    FToujoursTrie = AValeur;
}

void TCustomArray::SetDoublonsAutorises(bool AValeur) {
    if (AValeur == FDoublonsAutorises)
        return;
    if (AValeur) {
        FDoublonsAutorises = true;
        return;
    }
    SetToujoursTrie(true);
    FDoublonsAutorises = ContientDoublons();
}

void TCustomArray::Trier(int32_t AMode, TObjetInterfacable* AParam) {
    if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison)
        return;
    FModeComparaison = AMode;
    if (AParam != FParamComparaison)
        PoserParam(AParam, false);
    Trier(0, FNombreElements - 1);
    FTrie = true;
}

void TCustomArray::Trier(int32_t ABas, int32_t AHaut) {
    // Quicksort on the middle element; the smaller part is sorted by recursion
    // and the larger by the loop, so that the depth stays logarithmic.
    while (ABas < AHaut) {
        Echanger(ABas, (ABas + AHaut) / 2);
        int32_t dernier = ABas;
        for (int32_t i = ABas + 1; i <= AHaut; ++i) {
            switch (ComparerElements(i, ABas, FModeComparaison, FParamComparaison)) {
            case -1:
                ++dernier;
                Echanger(i, dernier);
                break;
            case 0:
                FDoublonsAutorises = true;
                break;
            case 1:
                break;
            default:
                return;
            }
        }
        Echanger(ABas, dernier);
        if (dernier - ABas < AHaut - dernier) {
            Trier(ABas, dernier - 1);
            ABas = dernier + 1;
        } else {
            Trier(dernier + 1, AHaut);
            AHaut = dernier - 1;
        }
    }
}

bool TCustomArray::ContientDoublons(int32_t AMode, TObjetInterfacable* AParam) {
    const bool trieAinsi = FTrie && AMode == FModeComparaison && AParam == FParamComparaison;
    if (!FDoublonsAutorises && trieAinsi)
        return false;
    if (FNombreElements < 2)
        return false;
    if (trieAinsi) {
        for (int32_t i = 1; i < FNombreElements; ++i)
            if (ComparerElements(i - 1, i, AMode, AParam) == 0)
                return true;
        return false;
    }
    for (int32_t i = 0; i < FNombreElements; ++i)
        for (int32_t j = i + 1; j < FNombreElements; ++j)
            if (ComparerElements(i, j, AMode, AParam) == 0)
                return true;
    return false;
}

bool TCustomArray::RechercherBrut(const void* AValeur, int32_t AMode, bool AVersLaFin, int32_t ADepart,
                                  int32_t& AIndice, TObjetInterfacable* AParam) {
    AIndice = ADepart;
    if (ADepart < 0 || ADepart >= FNombreElements)
        return false;
    const TDescripteurValeur& d = *FDescripteur;
    bool trouve = false;
    if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison) {
        if (AVersLaFin) {
            int32_t bas = ADepart - 1, haut = FNombreElements;
            while (haut > bas + 1) {
                const int32_t milieu = (bas + haut) / 2;
                const TypeResultatComparaison r = d.Comparer(AValeur, Case(milieu), AMode, AParam);
                if (r == -1) {
                    haut = milieu;
                } else if (r == 0) {
                    haut = milieu;
                    trouve = true;
                } else if (r == 1) {
                    bas = milieu;
                } else {
                    break;
                }
            }
            AIndice = haut;
            return trouve;
        }
        int32_t bas = -1, haut = ADepart + 1;
        while (haut > bas + 1) {
            const int32_t milieu = (bas + haut) / 2;
            const TypeResultatComparaison r = d.Comparer(AValeur, Case(milieu), AMode, AParam);
            if (r == -1) {
                haut = milieu;
            } else if (r == 0) {
                bas = milieu;
                trouve = true;
            } else if (r == 1) {
                bas = milieu;
            } else {
                return trouve;
            }
        }
        AIndice = bas;
        return trouve;
    }
    const int32_t pas = AVersLaFin ? 1 : -1;
    int32_t i = ADepart;
    for (; i >= 0 && i < FNombreElements; i += pas) {
        const TypeResultatComparaison r = d.Comparer(AValeur, Case(i), AMode, AParam);
        if (r == 0) {
            AIndice = i;
            return true;
        }
        if (r != -1 && r != 1) {
            AIndice = i;
            return false;
        }
    }
    AIndice = i;
    return false;
}

// --- Whole arrays ---

void TCustomArray::VerifierMemeType(const TCustomArray* ATableau) const {
    if (!ATableau || ATableau->FDescripteur != FDescripteur)
        ErreurTranstypage();
}

void TCustomArray::Assign(TCustomArray* ASource) {
    if (ASource == this)
        return;
    VerifierMemeType(ASource);
    Vider();
    FIncrementTaille = ASource->FIncrementTaille;
    // Objects freed by both arrays would be freed twice: the source keeps them.
    FLibererElements = FDescripteur->EstObjet ? false : ASource->FLibererElements;
    FTrie = ASource->FTrie;
    FModeComparaison = ASource->FModeComparaison;
    PoserParam(ASource->FParamComparaison, false);
    FToujoursTrie = ASource->FToujoursTrie;
    FDoublonsAutorises = ASource->FDoublonsAutorises;
    FTraceActive = ASource->FTraceActive;
    Redimensionner(ASource->FNombreElements);
    for (int32_t i = 0; i < ASource->FNombreElements; ++i)
        FDescripteur->Affecter(Case(i), ASource->Case(i));
    FNombreElements = ASource->FNombreElements;
}

TCustomArray* TCustomArray::Cloner() {
    TCustomArray* copie = ClasseArray()->CreateTableau(0, 100);
    try {
        copie->Assign(this);
    } catch (...) {
        copie->Detruire();
        throw;
    }
    return copie;
}

void TCustomArray::AjouterTableau(TCustomArray* ATableau) {
    VerifierMemeType(ATableau);
    const int32_t n = ATableau->FNombreElements;
    for (int32_t i = 0; i < n && i < ATableau->FNombreElements; ++i)
        AjouterBrut(ATableau->Case(i));
}

void TCustomArray::EnleverTableau(TCustomArray* ATableau) {
    VerifierMemeType(ATableau);
    for (int32_t i = 0; i < ATableau->FNombreElements; ++i)
        EnleverBrut(ATableau->Case(i), -1);
}

// --- Boxes ---

void TCustomArray::VerifierParametre(const TCustomParametre* AParametre) const {
    if (!AParametre || AParametre->ClasseParametre()->Descripteur != FDescripteur)
        ErreurTranstypage();
}

void TCustomArray::GetElementParametre(int32_t AIndice, TCustomParametre* AParametre) {
    VerifierParametre(AParametre);
    if (const void* p = ElementBrut(AIndice)) {
        AParametre->AffecterValeur(p);
    } else {
        TValeurLocale vide(*FDescripteur);
        AParametre->AffecterValeur(vide.Adresse());
    }
}

void TCustomArray::SetElementParametre(int32_t AIndice, TCustomParametre* AParametre) {
    VerifierParametre(AParametre);
    SetElementBrut(AIndice, AParametre->AdresseValeur());
}

void TCustomArray::InsererParametre(TCustomParametre* AParametre, int32_t AIndice) {
    VerifierParametre(AParametre);
    InsererBrut(AParametre->AdresseValeur(), AIndice);
}

int32_t TCustomArray::AjouterParametre(TCustomParametre* AParametre) {
    VerifierParametre(AParametre);
    return AjouterBrut(AParametre->AdresseValeur());
}

int32_t TCustomArray::EnleverParametre(TCustomParametre* AParametre, int32_t ANombre) {
    VerifierParametre(AParametre);
    return EnleverBrut(AParametre->AdresseValeur(), ANombre);
}

bool TCustomArray::RechercherParametre(TCustomParametre* AParametre, int32_t AMode, bool AVersLaFin, int32_t ADepart,
                                       int32_t& AIndice, TObjetInterfacable* AParam) {
    VerifierParametre(AParametre);
    return RechercherBrut(AParametre->AdresseValeur(), AMode, AVersLaFin, ADepart, AIndice, AParam);
}

// --- Wire ---

void TCustomArray::SerialiserElement(int32_t AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    FDescripteur->Serialiser(Case(AIndice), AFormateur, AFormat);
}

void TCustomArray::DeserialiserElement(int32_t AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    void* p = Case(AIndice);
    TValeurLocale lue(*FDescripteur);
    FDescripteur->Deserialiser(lue.Adresse(), AFormateur, AFormat);
    FDescripteur->Vider(p, FLibererElements);
    FDescripteur->Affecter(p, lue.Adresse());
}

void TCustomArray::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->EcrireEntier(FTaille);
    AFormateur->EcrireEntier(FIncrementTaille);
    AFormateur->EcrireBooleen(FLibererElements);
    AFormateur->EcrireBooleen(FTrie);
    AFormateur->EcrireEntier(FModeComparaison);
    AFormateur->EcrireObjet(FParamComparaison ? FParamComparaison->Interface() : nullptr, AFormat);
    AFormateur->EcrireBooleen(FToujoursTrie);
    AFormateur->EcrireBooleen(FDoublonsAutorises);
    AFormateur->EcrireBooleen(FTraceActive);
    AFormateur->EcrireEntier(FNombreElements);
    for (int32_t i = 0; i < FNombreElements; ++i)
        SerialiserElement(i, AFormateur, AFormat);
}

void TCustomArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Vider();
    int32_t taille = 0, mode = 0, nombre = 0;
    AFormateur->LireEntier(taille);
    AFormateur->LireEntier(FIncrementTaille);
    AFormateur->LireBooleen(FLibererElements);
    bool trie = true;
    AFormateur->LireBooleen(trie);
    AFormateur->LireEntier(mode);
    IInterface* lu = AFormateur->LireObjet(AFormat);
    TObjetInterfacable* param = ObjetDe(lu);
    if (lu && !param) {
        IPtr<IInterface> p(lu);
        LibererObjetLu(p);
        ErreurTranstypage();
    }
    // A parameter read from a stream belongs to nobody else: the array frees it.
    PoserParam(param, param != nullptr);
    AFormateur->LireBooleen(FToujoursTrie);
    AFormateur->LireBooleen(FDoublonsAutorises);
    AFormateur->LireBooleen(FTraceActive);
    AFormateur->LireEntier(nombre);
    FModeComparaison = mode;
    FTrie = trie;

    // Every element takes at least one byte: a count beyond the bytes left is a damaged stream.
    int64_t restant = -1;
    if (TFlux* flux = AFormateur->Flux())
        restant = flux->Size() - flux->Position();
    if (nombre < 0 || (restant >= 0 && nombre > restant)) {
        if (AFormateur->GetLeverExceptions())
            throw EReadError(TexteErreurLecture());
        return;
    }
    // A capacity the stream cannot justify is not allocated: the count is enough.
    if (taille > nombre && taille > std::max<int64_t>(restant, CapaciteMaxLue))
        taille = nombre;
    SetTaille(taille);
    SetNombreElements(nombre);
    for (int32_t i = 0; i < nombre; ++i)
        DeserialiserElement(i, AFormateur, AFormat);
}

// --- Trace ---

QString TCustomArray::TracerElement(int32_t AIndice, bool, TCustomTraceur* ATraceur) {
    return TracerValeur(*FDescripteur, Case(AIndice), ATraceur);
}

QString TCustomArray::TracerAttributs(TCustomTraceur* ATraceur) {
    if (!ATraceur)
        return QString();
    QString r;
    r += ATraceur->TracerAttribut(QStringLiteral("NombreElements"), QString::number(FNombreElements));
    r += ATraceur->TracerAttribut(QStringLiteral("Taille"), QString::number(FTaille));
    r += ATraceur->TracerAttribut(QStringLiteral("IncrementTaille"), QString::number(FIncrementTaille));
    r += ATraceur->TracerAttribut(QStringLiteral("LibererElements"), Booleen(FLibererElements));
    r += ATraceur->TracerAttribut(QStringLiteral("Trie"), Booleen(FTrie));
    r += ATraceur->TracerAttribut(QStringLiteral("ModeComparaison"), QString::number(FModeComparaison));
    r += ATraceur->TracerAttribut(QStringLiteral("ToujoursTrie"), Booleen(FToujoursTrie));
    r += ATraceur->TracerAttribut(QStringLiteral("DoublonsAutorises"), Booleen(FDoublonsAutorises));
    return r;
}

QString TCustomArray::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
    if (!ATraceur)
        return QString();
    const QString param = QStringLiteral("ParamComparaison");
    const QString elements = QStringLiteral("Elements");
    const QString element = QStringLiteral("Element");
    QString r = ATraceur->TracerDebutParagraphe(param, param);
    r += TracerValeur(DescripteurValeurObject, &FParamComparaison, ATraceur);
    r += ATraceur->TracerFinParagraphe(param);
    r += ATraceur->TracerDebutParagraphe(elements, elements);
    for (int32_t i = 0; i < FNombreElements; ++i) {
        r += ATraceur->TracerDebutParagraphe(element, QString::number(i));
        r += TracerElement(i, AComplet, ATraceur);
        r += ATraceur->TracerFinParagraphe(element);
    }
    r += ATraceur->TracerFinParagraphe(elements);
    return r;
}

QString TCustomArray::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
    if (!FTraceActive)
        return QString();
    TCustomTraceur* traceur = ATraceur ? ATraceur : TraceurParDefautValeurs();
    if (!traceur)
        return QString();
    const QString tableau = QStringLiteral("Tableau");
    QString r = traceur->TracerDebutParagraphe(tableau, QString::fromLatin1(ClasseArray()->Nom));
    r += TracerAttributs(traceur);
    r += TracerElements(AComplet, traceur);
    r += traceur->TracerFinParagraphe(tableau);
    return r;
}

// --- Meta-information ---

IPtr<IMetaInfoClasse> TCustomArray::DeclarerMetaInfoClasse(const TClasseArray* AClasse) {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse(AClasse);
    if (!mi || !AClasse->Descripteur || Supports<IAvecMetaInfoTypeElements>(mi))
        return mi;
    IPtr<IMetaInfo> type = AClasse->Descripteur->DeclarerMetaInfo();
    mi->AjouterExtension(IAvecMetaInfoTypeElements::IID,
                         static_cast<IAvecConteneur*>(Creer<TAvecMetaInfoTypeElements>(type, mi.get())));
    // The first array class declared for an element type stays its array class.
    if (type && !Supports<IAvecClasseArray>(type))
        type->AjouterExtension(IAvecClasseArray::IID, static_cast<IAvecConteneur*>(Creer<TAvecClasseArray>(mi.get())));
    return mi;
}

void TCustomArray::DeclarerInstanciateurs(const TClasseObjetSerialisable* AClasse, IMetaInfoClasse* AMetaInfoClasse) {
    const TClasseArray* classe = static_cast<const TClasseArray*>(AClasse);
    AMetaInfoClasse->AjouterExtension(IInstanciateur::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurArray>(classe)));
    AMetaInfoClasse->AjouterExtension(IInstanciateurArray::IID,
                                      static_cast<IAvecConteneur*>(Creer<TInstanciateurArray>(classe)));
}

void TCustomArray::DeclarerClassesArrays() {
    for (const TClasseArray* c : {&TArrayOfString::Classe, &TArrayOfCardinal::Classe, &TArrayOfNumero::Classe,
                                  &TArrayOfInteger::Classe, &TArrayOfObject::Classe})
        DeclarerMetaInfoClasse(c);
}

TCustomArray* TInstanciateurArray::InstancierTableau(int32_t ATaille, int32_t AIncrementTaille) {
    const TClasseArray* classe = static_cast<const TClasseArray*>(Classe());
    return classe->CreateTableau ? classe->CreateTableau(ATaille, AIncrementTaille) : nullptr;
}

TAvecMetaInfoTypeElements::TAvecMetaInfoTypeElements(IPtr<IMetaInfo> AMetaInfoType, IMetaInfoClasse* AClasseHote)
    : TObjetInterfacable(true), FMetaInfoType(std::move(AMetaInfoType)), FClasseHote(AClasseHote) {}

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
    if (!FMetaInfoType)
        return;
    IPtr<IAvecClasseArray> lien = Supports<IAvecClasseArray>(FMetaInfoType);
    if (lien && lien->GetMetaInfoClasseArray() == FClasseHote)
        lien->SetMetaInfoClasseArray(nullptr);
}

} // namespace vsm
