#pragma once
// Arrays: fixed-size arrays (count × element in place), dynamic arrays (a
// std::vector of the element type) and open arrays (a pointer and the count
// minus one). Each holds one description of its elements, named "Elements".

#include "core/invocation/SerialisationGenerique.h"

#include <QtCore/QByteArray>
#include <memory>

namespace vsm {

// How a std::vector of one element type is built, measured, resized and freed.
struct TOperationsVecteur {
    int32_t Taille; // sizeof the vector
    void (*Construire)(void* AVecteur);
    void (*Detruire)(void* AVecteur);
    int64_t (*Longueur)(const void* AVecteur);
    void* (*Elements)(void* AVecteur);
    void (*Redimensionner)(void* AVecteur, int64_t ALongueur);
};

template <class T>
inline constexpr TOperationsVecteur OperationsVecteur = {
    int32_t(sizeof(std::vector<T>)),
    [](void* v) { new (v) std::vector<T>(); },
    [](void* v) { static_cast<std::vector<T>*>(v)->~vector(); },
    [](const void* v) -> int64_t { return int64_t(static_cast<const std::vector<T>*>(v)->size()); },
    [](void* v) -> void* { return static_cast<std::vector<T>*>(v)->data(); },
    // Emptied, it frees its elements: a record's memory may be released without destroying it.
    [](void* v, int64_t n) {
        auto* w = static_cast<std::vector<T>*>(v);
        if (n == 0)
            std::vector<T>().swap(*w);
        else
            w->resize(size_t(n));
    },
};

// The same for a QByteArray.
inline constexpr TOperationsVecteur OperationsVecteurQByteArray = {
    int32_t(sizeof(QByteArray)),
    [](void* v) { new (v) QByteArray(); },
    [](void* v) { static_cast<QByteArray*>(v)->~QByteArray(); },
    [](const void* v) -> int64_t { return int64_t(static_cast<const QByteArray*>(v)->size()); },
    [](void* v) -> void* { return static_cast<QByteArray*>(v)->data(); },
    // The same: emptied, it frees its bytes.
    [](void* v, int64_t n) {
        auto* b = static_cast<QByteArray*>(v);
        n == 0 ? b->clear() : b->resize(qsizetype(n));
    },
};

// The vector operations for a dynamic-array type descriptor, when the element type is one
// the invocation layer knows (numbers, strings, GUIDs); null otherwise.
const TOperationsVecteur* OperationsVecteurDeType(const TTypeInfo* ATypeInfo);

// An open array as it sits in a call: the first element's address and the count minus one.
struct TypeTableauOuvert {
    void* PtrValeurs = nullptr;
    int32_t TailleMoinsUn = -1;
};

class TConteneurParametreTableau : public TConteneurParametre {
public:
    using TConteneurParametre::TConteneurParametre;
    TConteneurParametre* FConteneurElement = nullptr;
};

class TSerialisateurParametreTableau : public TSerialisateurParametre, public ISerialisateurAvecSousParametres {
    VSM_INTERFACES(TSerialisateurParametre, ISerialisateurAvecSousParametres)
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreTableau)
public:
    TSerialisateurParametreTableau();

    void SetSerialisateurElements(IPtr<ISerialisateurParametre> ASerialisateur);
    TInfoParametreServiceInvocable* InfoElements() const { return FInfoElements.Element(0); }
    TypeTableauInfoParametres GetListeInfoParametreDeNom(const QString& ANom) override {
        return FInfoElements.GetListeInfoParametreDeNom(ANom);
    }
    virtual TConteneurParametre* ConteneurElement(TConteneurParametre* AConteneur) {
        return static_cast<TConteneurParametreTableau*>(AConteneur)->FConteneurElement;
    }

    void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
    void LireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;
    void EcrireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;

    // The element description.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "SousParametreElements".
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

protected:
    int32_t TailleElement();
    // Writes / reads n elements of a buffer through the element container.
    void EcrireElements(uint8_t* AElements, int64_t ANombre, TConteneurParametre* AConteneur, IFormatter* AFormateur,
                        bool ASurPlace);
    void LireElements(uint8_t* AElements, int64_t ANombre, TConteneurParametre* AConteneur, IFormatter* AFormateur,
                      bool ASurPlace);
    // Raises "Erreur de lecture du flux" when n elements cannot come from the stream.
    void VerifierNombre(int64_t ANombre, IFormatter* AFormateur);

    TypeListeInfoParametresServiceInvocable FInfoElements{true};
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreTableau, TSerialisateurParametre)

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreTableauTailleFixe)
public:
    TSerialisateurParametreTableauTailleFixe() = default;
    explicit TSerialisateurParametreTableauTailleFixe(int32_t ANombreElements) : FNombreElements(ANombreElements) {}

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override;
    int32_t TailleValeur() override { return FNombreElements * TailleElement(); }

    // The element description, then the count.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    int32_t FNombreElements = 0;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreTableauDynamique)
public:
    TSerialisateurParametreTableauDynamique() = default;
    explicit TSerialisateurParametreTableauDynamique(const TOperationsVecteur* AOperations)
        : FOperations(AOperations) {}

    // Known for descriptions built in this process; a description read from a
    // stream cannot hold a vector until they are given.
    void SetOperations(const TOperationsVecteur* AOperations) { FOperations = AOperations; }

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    // The count, then each element.
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return 4; }
    int32_t TailleValeur() override;

private:
    const TOperationsVecteur* Operations();

    const TOperationsVecteur* FOperations = nullptr;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)

class TConteneurParametreTableauOuvert : public TConteneurParametreTableau {
public:
    explicit TConteneurParametreTableauOuvert(const QString& ANom) : TConteneurParametreTableau(ANom, nullptr) {
        FAdresseValeur = &FValeur;
    }
    TypeTableauOuvert FValeur;
    std::unique_ptr<uint8_t[]> FStockage;
    int64_t FNombreStocke = 0;
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreTableauOuvert)
public:
    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    // TailleMoinsUn, then each element.
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return 8; }
    int32_t TailleValeur() override { return int32_t(sizeof(TypeTableauOuvert)); }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)

} // namespace vsm
