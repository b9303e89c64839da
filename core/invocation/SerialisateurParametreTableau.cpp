#include "core/invocation/SerialisateurParametreTableau.h"

#include "core/meta/Flux.h"

#include <cstring>

namespace vsm {

namespace {
constexpr int64_t TailleMaxTableauFixe = 16 * 1024 * 1024;

// A container is known by its element type and by the operations its
// descriptor declares (none: a std::vector of that element), never by its
// size alone: a QByteArray and a std::vector<uint8_t> have the same.
struct TVecteurConnu {
    const TTypeInfo* Element;
    const TOperationsVecteur* Operations;
    const TOperationsTableauDynamique* Tableau;
};
const TVecteurConnu VecteursConnus[] = {
    {&TypeInfoByte, &OperationsVecteur<uint8_t>, &OperationsVector<uint8_t>},
    {&TypeInfoShortInt, &OperationsVecteur<int8_t>, &OperationsVector<int8_t>},
    {&TypeInfoWord, &OperationsVecteur<uint16_t>, &OperationsVector<uint16_t>},
    {&TypeInfoSmallInt, &OperationsVecteur<int16_t>, &OperationsVector<int16_t>},
    {&TypeInfoCardinal, &OperationsVecteur<uint32_t>, &OperationsVector<uint32_t>},
    {&TypeInfoInteger, &OperationsVecteur<int32_t>, &OperationsVector<int32_t>},
    {&TypeInfoInt64, &OperationsVecteur<int64_t>, &OperationsVector<int64_t>},
    {&TypeInfoDouble, &OperationsVecteur<double>, &OperationsVector<double>},
    {&TypeInfoTDateTime, &OperationsVecteur<double>, &OperationsVector<double>},
    {&TypeInfoSingle, &OperationsVecteur<float>, &OperationsVector<float>},
    {&TypeInfoString, &OperationsVecteur<QString>, &OperationsVector<QString>},
    {&TypeInfoTGUID, &OperationsVecteur<TGUID>, &OperationsVector<TGUID>},
    {&TypeInfoByte, &OperationsVecteurQByteArray, &OperationsQByteArray},
};
} // namespace

const TOperationsVecteur* OperationsVecteurDeType(const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo || ATypeInfo->Kind != tkDynArray)
        return nullptr;
    for (const TVecteurConnu& v : VecteursConnus) {
        const bool memesOperations = ATypeInfo->TableauDynamique ? ATypeInfo->TableauDynamique == v.Tableau
                                                                 : v.Tableau != &OperationsQByteArray;
        if (v.Element == ATypeInfo->TypeElement && v.Operations->Taille == ATypeInfo->Taille && memesOperations)
            return v.Operations;
    }
    return nullptr;
}

// ---- common part ----------------------------------------------------------

TSerialisateurParametreTableau::TSerialisateurParametreTableau() {
    FInfoElements.CreerInfoParametres(1);
    InfoElements()->SetNom(QStringLiteral("Elements"));
    InfoElements()->SetPlusieursParametres(true);
}

void TSerialisateurParametreTableau::SetSerialisateurElements(IPtr<ISerialisateurParametre> ASerialisateur) {
    InfoElements()->SetSerialisateur(std::move(ASerialisateur));
}

int32_t TSerialisateurParametreTableau::TailleElement() {
    TSerialisateurParametre* s = ObjetSerialisateur(InfoElements()->Serialisateur());
    if (!s)
        throw EInvalidOperation(QStringLiteral("Erreur interne : les éléments du tableau n'ont pas de sérialisateur"));
    return s->TailleValeur();
}

void TSerialisateurParametreTableau::DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
    auto* c = static_cast<TConteneurParametreTableau*>(AConteneur);
    if (!c)
        return;
    InfoElements()->DetruireConteneurEx(c->FConteneurElement, false);
    c->FConteneurElement = nullptr;
    ReinitialiserMemoire(c->AdresseValeur(), ALibererValeur);
    delete c;
}

void TSerialisateurParametreTableau::LireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile,
                                                                 TConteneurParametre* AConteneur) {
    InfoElements()->LireAutresParametresSurPileEx(APtrPile, ATaillePile, ConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::EcrireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile,
                                                                   TConteneurParametre* AConteneur) {
    InfoElements()->EcrireAutresParametresSurPileEx(APtrPile, ATaillePile, ConteneurElement(AConteneur));
}

void TSerialisateurParametreTableau::EcrireElements(uint8_t* AElements, int64_t ANombre,
                                                    TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                    bool ASurPlace) {
    TInfoParametreServiceInvocable* e = InfoElements();
    TConteneurParametre* ce = ConteneurElement(AConteneur);
    const int32_t pas = TailleElement();
    for (int64_t i = 0; i < ANombre; ++i) {
        e->CopierMemoireEx(AElements + i * pas, ce->AdresseValeur(), false);
        e->ConteneurVersFormateurEx(ce, AFormateur, ASurPlace);
    }
}

void TSerialisateurParametreTableau::LireElements(uint8_t* AElements, int64_t ANombre, TConteneurParametre* AConteneur,
                                                  IFormatter* AFormateur, bool ASurPlace) {
    TInfoParametreServiceInvocable* e = InfoElements();
    TConteneurParametre* ce = ConteneurElement(AConteneur);
    const int32_t pas = TailleElement();
    for (int64_t i = 0; i < ANombre; ++i) {
        e->FormateurVersConteneurEx(ce, AFormateur, ASurPlace);
        e->CopierMemoireEx(ce->AdresseValeur(), AElements + i * pas, false);
    }
}

void TSerialisateurParametreTableau::VerifierNombre(int64_t ANombre, IFormatter* AFormateur) {
    const int64_t tailleFlux = AFormateur->Flux() ? AFormateur->Flux()->Size() : 0;
    if (ANombre < 0 || ANombre * std::max(InfoElements()->TailleMemoireEx(), 1) > 4 * tailleFlux)
        ErreurLectureFlux();
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormatter, AFormat);
    InfoElements()->Serialiser(AFormatter, AFormat);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Deserialiser(AFormatter, AFormat);
    InfoElements()->Deserialiser(AFormatter, AFormat);
}

void TSerialisateurParametreTableau::TracerInfoInvocation(IFormatter* AFormatter,
                                                          TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::TracerInfoInvocation(AFormatter, AFormat);
    Bloc(AFormatter, "SousParametreElements", [&] { InfoElements()->TracerInfoInvocation(AFormatter, AFormat); });
}

// ---- fixed size -----------------------------------------------------------

namespace {
class TConteneurParametreTableauTailleFixe : public TConteneurParametreTableau {
public:
    TConteneurParametreTableauTailleFixe(const QString& ANom, int64_t ATaille)
        : TConteneurParametreTableau(ANom, nullptr), FValeur(new uint8_t[size_t(std::max<int64_t>(ATaille, 1))]()) {
        FAdresseValeur = FValeur.get();
    }
    std::unique_ptr<uint8_t[]> FValeur;
};
} // namespace

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::CreerConteneur(const QString& ANom) {
    auto* c = new TConteneurParametreTableauTailleFixe(ANom, int64_t(FNombreElements) * TailleElement());
    c->FConteneurElement = InfoElements()->CreerConteneurEx();
    return c;
}

void TSerialisateurParametreTableauTailleFixe::CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
    if (APtrSrc == APtrDst)
        return;
    const int32_t pas = TailleElement();
    for (int32_t i = 0; i < FNombreElements; ++i)
        InfoElements()->CopierMemoireEx(static_cast<const uint8_t*>(APtrSrc) + i * pas,
                                        static_cast<uint8_t*>(APtrDst) + i * pas, ALibererDst);
}

void TSerialisateurParametreTableauTailleFixe::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
    const int32_t pas = TailleElement();
    for (int32_t i = 0; i < FNombreElements; ++i)
        InfoElements()->ReinitialiserMemoireEx(static_cast<uint8_t*>(APtrValeur) + i * pas, ALibererValeur);
}

void TSerialisateurParametreTableauTailleFixe::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                      IFormatter* AFormateur, bool ASurPlace) {
    EcrireElements(static_cast<uint8_t*>(AConteneur->AdresseValeur()), FNombreElements, AConteneur, AFormateur,
                   ASurPlace);
}

void TSerialisateurParametreTableauTailleFixe::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                      IFormatter* AFormateur, bool ASurPlace) {
    LireElements(static_cast<uint8_t*>(AConteneur->AdresseValeur()), FNombreElements, AConteneur, AFormateur,
                 ASurPlace);
}

int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
    return FNombreElements * InfoElements()->TailleMemoireEx();
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormatter,
                                                          TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireEntier(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormatter,
                                                            TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::Deserialiser(AFormatter, AFormat);
    int32_t nombre = 0;
    AFormatter->LireEntier(nombre);
    if (nombre < 0 || int64_t(nombre) * std::max(TailleElement(), 1) > TailleMaxTableauFixe)
        ErreurLectureFlux();
    FNombreElements = nombre;
}

void TSerialisateurParametreTableauTailleFixe::TracerInfoInvocation(IFormatter* AFormatter,
                                                                    TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::TracerInfoInvocation(AFormatter, AFormat);
    Bloc(AFormatter, "NombreElements", [&] { AFormatter->EcrireEntier(FNombreElements); });
}

// ---- dynamic --------------------------------------------------------------

namespace {
class TConteneurParametreTableauDynamique : public TConteneurParametreTableau {
public:
    TConteneurParametreTableauDynamique(const QString& ANom, const TOperationsVecteur* AOperations)
        : TConteneurParametreTableau(ANom, nullptr), FOperations(AOperations),
          FValeur(new (std::align_val_t(alignof(std::max_align_t))) uint8_t[size_t(AOperations->Taille)]) {
        FOperations->Construire(FValeur);
        FAdresseValeur = FValeur;
    }
    ~TConteneurParametreTableauDynamique() override {
        FOperations->Detruire(FValeur);
        ::operator delete[](FValeur, std::align_val_t(alignof(std::max_align_t)));
    }
    const TOperationsVecteur* FOperations;
    uint8_t* FValeur;
};
} // namespace

const TOperationsVecteur* TSerialisateurParametreTableauDynamique::Operations() {
    if (!FOperations)
        throw EInvalidOperation(
            QStringLiteral("Erreur interne : le type des éléments du tableau dynamique n'est pas connu"));
    return FOperations;
}

int32_t TSerialisateurParametreTableauDynamique::TailleValeur() { return Operations()->Taille; }

TConteneurParametre* TSerialisateurParametreTableauDynamique::CreerConteneur(const QString& ANom) {
    auto* c = new TConteneurParametreTableauDynamique(ANom, Operations());
    c->FConteneurElement = InfoElements()->CreerConteneurEx();
    return c;
}

void TSerialisateurParametreTableauDynamique::DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
    TSerialisateurParametreTableau::DetruireConteneur(AConteneur, ALibererValeur);
}

// A vector owns its elements: copies copy them and emptying frees them.
void TSerialisateurParametreTableauDynamique::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    if (APtrSrc == APtrDst)
        return;
    const TOperationsVecteur* ops = Operations();
    const int64_t n = ops->Longueur(APtrSrc);
    ops->Redimensionner(APtrDst, 0);
    ops->Redimensionner(APtrDst, n);
    const int32_t pas = TailleElement();
    auto* src = static_cast<const uint8_t*>(ops->Elements(const_cast<void*>(APtrSrc)));
    auto* dst = static_cast<uint8_t*>(ops->Elements(APtrDst));
    for (int64_t i = 0; i < n; ++i)
        InfoElements()->CopierMemoireEx(src + i * pas, dst + i * pas, true);
}

void TSerialisateurParametreTableauDynamique::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
    const TOperationsVecteur* ops = Operations();
    const int64_t n = ops->Longueur(APtrValeur);
    const int32_t pas = TailleElement();
    auto* elements = static_cast<uint8_t*>(ops->Elements(APtrValeur));
    for (int64_t i = 0; i < n; ++i)
        InfoElements()->ReinitialiserMemoireEx(elements + i * pas, ALibererValeur);
    ops->Redimensionner(APtrValeur, 0);
}

void TSerialisateurParametreTableauDynamique::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                     IFormatter* AFormateur, bool ASurPlace) {
    const TOperationsVecteur* ops = Operations();
    const int64_t n = ops->Longueur(AConteneur->AdresseValeur());
    AFormateur->EcrireEntier(int32_t(n));
    EcrireElements(static_cast<uint8_t*>(ops->Elements(AConteneur->AdresseValeur())), n, AConteneur, AFormateur,
                   ASurPlace);
}

void TSerialisateurParametreTableauDynamique::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                     IFormatter* AFormateur, bool ASurPlace) {
    const TOperationsVecteur* ops = Operations();
    ops->Redimensionner(AConteneur->AdresseValeur(), 0);
    int32_t n = 0;
    AFormateur->LireEntier(n);
    VerifierNombre(n, AFormateur);
    ops->Redimensionner(AConteneur->AdresseValeur(), n);
    try {
        LireElements(static_cast<uint8_t*>(ops->Elements(AConteneur->AdresseValeur())), n, AConteneur, AFormateur,
                     ASurPlace);
    } catch (...) {
        ReinitialiserMemoire(AConteneur->AdresseValeur(), true);
        throw;
    }
}

// ---- open -----------------------------------------------------------------

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(const QString& ANom) {
    auto* c = new TConteneurParametreTableauOuvert(ANom);
    c->FConteneurElement = InfoElements()->CreerConteneurEx();
    return c;
}

void TSerialisateurParametreTableauOuvert::DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) {
    auto* c = static_cast<TConteneurParametreTableauOuvert*>(AConteneur);
    if (!c)
        return;
    // Elements the container read are its own: they are emptied with their storage.
    if (c->FStockage) {
        const int32_t pas = TailleElement();
        for (int64_t i = 0; i < c->FNombreStocke; ++i)
            InfoElements()->ReinitialiserMemoireEx(c->FStockage.get() + i * pas, true);
        c->FValeur = TypeTableauOuvert{};
        ALibererValeur = false;
    }
    TSerialisateurParametreTableau::DetruireConteneur(AConteneur, ALibererValeur);
}

void TSerialisateurParametreTableauOuvert::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    *static_cast<TypeTableauOuvert*>(APtrDst) = *static_cast<const TypeTableauOuvert*>(APtrSrc);
}

void TSerialisateurParametreTableauOuvert::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
    auto* t = static_cast<TypeTableauOuvert*>(APtrValeur);
    if (ALibererValeur && t->PtrValeurs) {
        const int32_t pas = TailleElement();
        for (int64_t i = 0; i <= t->TailleMoinsUn; ++i)
            InfoElements()->ReinitialiserMemoireEx(static_cast<uint8_t*>(t->PtrValeurs) + i * pas, true);
    }
    *t = TypeTableauOuvert{};
}

void TSerialisateurParametreTableauOuvert::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                  IFormatter* AFormateur, bool ASurPlace) {
    const TypeTableauOuvert t = *static_cast<TypeTableauOuvert*>(AConteneur->AdresseValeur());
    const int32_t h = t.PtrValeurs ? t.TailleMoinsUn : -1;
    AFormateur->EcrireEntier(h);
    EcrireElements(static_cast<uint8_t*>(t.PtrValeurs), int64_t(h) + 1, AConteneur, AFormateur, ASurPlace);
}

void TSerialisateurParametreTableauOuvert::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                  IFormatter* AFormateur, bool ASurPlace) {
    auto* c = static_cast<TConteneurParametreTableauOuvert*>(AConteneur);
    int32_t h = 0;
    AFormateur->LireEntier(h);
    const int64_t n = int64_t(h) + 1;
    VerifierNombre(n, AFormateur);
    // Elements read earlier go with their storage.
    if (c->FStockage) {
        const int32_t pas = TailleElement();
        for (int64_t i = 0; i < c->FNombreStocke; ++i)
            InfoElements()->ReinitialiserMemoireEx(c->FStockage.get() + i * pas, true);
    }
    c->FStockage.reset(new uint8_t[size_t(std::max<int64_t>(n * TailleElement(), 1))]());
    c->FNombreStocke = n;
    c->FValeur = TypeTableauOuvert{n > 0 ? c->FStockage.get() : nullptr, h};
    LireElements(c->FStockage.get(), n, AConteneur, AFormateur, ASurPlace);
}

} // namespace vsm
