#pragma once
// Reads a few settings of a base file that is not open (its identifier, its
// identity card) without loading its tables: a free number of the list of
// open bases is borrowed, a stored base is created there with the given
// instanciator, and only the file's parameter blocks are read into it. The
// current base number is saved for the reader's lifetime and put back when
// it goes. Main thread only.

#include "platform/rtl/Interface.h"

#include <QtCore/QString>

namespace vsm {

class TBaseXiAmb;
class TNetBase;
struct IInstanciateurBase;

class TUtilitaireParametresBase {
public:
    // Raises when the list of open bases is missing or refuses the base; the
    // current number is then already put back.
    TUtilitaireParametresBase(const QString& ANomFichier, IInstanciateurBase* AInstanciateurBase);
    virtual ~TUtilitaireParametresBase();
    TUtilitaireParametresBase(const TUtilitaireParametresBase&) = delete;
    TUtilitaireParametresBase& operator=(const TUtilitaireParametresBase&) = delete;

    // Reads the parameter blocks of the file; false when it does not exist,
    // is not a base file of a known layout, or cannot be read.
    bool LireParametres();
    // The identity card's text; empty when the file does not exist or its
    // parameters cannot be read.
    QString GetCarteIdentite();

    virtual QString GetStrCarteIdentite() = 0;
    // True in this class.
    virtual bool VerifierNomBaseOriginal(const QString& AStrCarteIdentite, const QString& ANomBase);

    int32_t RangBase() const { return FRangBase; }
    TNetBase* NetBase() const { return FNetBase; }
    const QString& NomFichier() const { return FNomFichier; }

private:
    int32_t FRangBase = 0;
    TNetBase* FNetBase = nullptr;
    QString FNomFichier;
};

class TUtilitaireParametresBaseAmb : public TUtilitaireParametresBase {
public:
    using TUtilitaireParametresBase::TUtilitaireParametresBase;

    // The school base of the borrowed number; null when the instanciator made another kind.
    TBaseXiAmb* BaseXiAmb();
    QString GetStrCarteIdentite() override;
    // True when the card or the name is empty, when the card holds no original
    // base name, or when that name equals ANomBase without regard to case.
    bool VerifierNomBaseOriginal(const QString& AStrCarteIdentite, const QString& ANomBase) override;
    // The identifier of the base's properties; 0 when nothing was read.
    uint32_t IdentifiantBase();
};

// The original base name of an identity card's XML text; empty when the text
// is not a card or holds none.
QString NomBaseOriginalDeCarte(const QString& AStrCarteIdentite);

// The identifier of the base file AFichier read with AInstanciateur; 0 when
// its parameters cannot be read.
uint32_t LireIdentifiantBase(const QString& AFichier, IInstanciateurBase* AInstanciateur);

} // namespace vsm
