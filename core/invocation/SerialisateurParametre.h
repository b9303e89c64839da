#pragma once
// Parameter serializers: for one kind of value, how big it is in an argument
// block, how a container holds it, how it is copied and emptied, and how it is
// written to and read from a formatter. A serializer is itself serialisable:
// it travels inside service descriptions with its settings.
//
// Memory places are real values of the implementation: a QString, an
// IPtr-shaped interface slot, an object pointer, a std::vector, a record laid
// out as its type descriptor says. A zero-filled place is the empty value of
// every kind. Counted values (strings, interfaces, dynamic arrays) are always
// assigned and dropped properly; the release flags decide what happens to the
// objects of the object kind, which nothing counts.
//
// An argument block is an array of value addresses indexed by place / 4:
// whatever the passing mode, the slot of a parameter holds the address of its
// value (see TInfoParametreServiceInvocable::GetAdresseValeurSurPile).

#include "core/meta/ObjetSerialisable.h"

#include <QtCore/QString>
#include <vector>

namespace vsm {

class TConteneurParametre;
class TInfoParametreServiceInvocable;
using TypeTableauInfoParametres = std::vector<TInfoParametreServiceInvocable*>;

struct ISerialisateurParametre : IInterface {
    static constexpr TGUID IID = "{BAC53061-D6D5-4963-857D-48129418906F}"_guid;
    // A new container named ANom holding the kind's empty value.
    virtual TConteneurParametre* CreerConteneur(const QString& ANom) = 0;
    // Empties the container's value, then frees the container.
    virtual void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) = 0;
    // The further values a kind takes from (or gives back to) an argument block.
    virtual void LireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) = 0;
    virtual void EcrireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile,
                                               TConteneurParametre* AConteneur) = 0;
    virtual void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) = 0;
    virtual void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) = 0;
    virtual void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) = 0;
    virtual void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) = 0;
    // Size of one value in an argument block (the block's own accounting).
    virtual int32_t TailleMemoire() = 0;
};

// Kinds that hold descriptions of their own parts (records, arrays).
struct ISerialisateurAvecSousParametres : IInterface {
    static constexpr TGUID IID = "{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}"_guid;
    // The lookup of a dotted name below this kind: innermost level first.
    virtual TypeTableauInfoParametres GetListeInfoParametreDeNom(const QString& ANom) = 0;
};

class TSerialisateurParametre : public TObjetSerialisable,
                                public ISerialisateurParametre,
                                public IFSTraceInfoInvocation {
    VSM_INTERFACES(TObjetSerialisable, ISerialisateurParametre, IFSTraceInfoInvocation)
    VSM_OBJET_SERIALISABLE(TSerialisateurParametre)
public:
    void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
    void LireAutresParametresSurPile(void*, int32_t, TConteneurParametre*) override {}
    void EcrireAutresParametresSurPile(void*, int32_t, TConteneurParametre*) override {}
    // A block "Classe" holding the class name.
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    // Bytes a value really takes in memory (buffers, element strides).
    virtual int32_t TailleValeur() { return TailleMemoire(); }

    // The abstract operations of the base raise EAbstractError.
    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override;

protected:
    // Writes one named block holding a value written by AEcrire.
    template <class F>
    static void Bloc(IFormatter* AFormatter, const char* ANom, F AEcrire) {
        AFormatter->DebutEcritureBloc(QString::fromLatin1(ANom));
        AEcrire();
        AFormatter->FinEcritureBloc();
    }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametre, TObjetSerialisable)

// The object behind a serializer interface (every serializer of the family is one).
TSerialisateurParametre* ObjetSerialisateur(ISerialisateurParametre* ASerialisateur);

// "Erreur de lecture du flux", raised by array readers on an impossible count.
[[noreturn]] void ErreurLectureFlux();

} // namespace vsm
