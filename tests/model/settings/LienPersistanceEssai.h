#pragma once
// A persistence link that keeps what a settings object hands it: the
// before-change copies and the recorded changes with their values by name.

#include "core/values/Parametre.h"
#include "model/settings/ParametresBaseAmb.h"

#include <vector>

namespace vsm::essai {

class TLienPersistanceEssai : public TObjetInterfacable, public IPersistanceParametresBase {
    VSM_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
public:
    struct TypeModification {
        int32_t Index = 0;
        TArrayParametres Parametres;
        bool Forcee = false;
        QStringList Noms() const {
            QStringList noms;
            for (const auto& p : Parametres)
                noms << p->GetNom();
            return noms;
        }
        TDictionnaireParametres Dictionnaire() const {
            TDictionnaireParametres d;
            for (const auto& p : Parametres)
                d.Ajouter(p);
            return d;
        }
    };

    TLienPersistanceEssai() : TObjetInterfacable(false) {}

    void AvantModification() override { ++Copies; }
    void EnregistrerModificationParametre(int32_t ANumeroParametre, const TArrayParametres& AParametres,
                                          bool AForcer) override {
        Modifications.push_back({ANumeroParametre, AParametres, AForcer});
    }
    bool DiffusionInactive() override { return SansJournal; }
    int32_t NumeroBase() override { return 0; }
    QString NomBase() override { return QString(); }
    bool EstBaseChargee() override { return BaseChargee; }
    QString NomFichierBase() override { return FichierBase; }

    // Replays every recorded change on another settings object, in order.
    void Rejouer(TParametresBaseAmb& ACible) const {
        for (const TypeModification& m : Modifications)
            ACible.AppliquerModificationParametre(m.Index, m.Dictionnaire());
    }
    void Vider() {
        Copies = 0;
        Modifications.clear();
    }

    int Copies = 0;
    bool SansJournal = false;
    bool BaseChargee = true;
    QString FichierBase;
    std::vector<TypeModification> Modifications;
};

// Gives a settings object the link for the life of the object.
class TLienInstalle {
public:
    explicit TLienInstalle(TParametresBaseAmb& AParametres) : FParametres(AParametres) {
        TCustomParametre::DeclarerClassesParametres();
        FParametres.SetPersistance(&Lien);
    }
    ~TLienInstalle() { FParametres.SetPersistance(nullptr); }
    TLienInstalle(const TLienInstalle&) = delete;
    TLienInstalle& operator=(const TLienInstalle&) = delete;

    TLienPersistanceEssai Lien;

private:
    TParametresBaseAmb& FParametres;
};

} // namespace vsm::essai
