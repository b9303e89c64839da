#pragma once
// The stored forms of the attached documents of the establishment and of the
// teachers: their link to a stored file, converted by hand
// (model/stored/decl/Disciplines.toml).

#include "model/stored/decl/Disciplines.h"

namespace vsm {

// The in-memory link of a stored one (ALecture) and back; the stored file is
// an optional reference.
void LireLienExterne(const TNetXi& ANet, const TypeNetLienExterne& ASource, TypeLienExterne& ADestination,
                     IPtr<IErreur>& AErreur);
void EcrireLienExterne(const TNetXi& ANet, const TypeLienExterne& ASource, TypeNetLienExterne& ADestination,
                       IPtr<IErreur>& AErreur);

class TNetDocJointEtablissement : public TNetDocJointEtablissement_Base {
public:
    using TNetDocJointEtablissement_Base::TNetDocJointEtablissement_Base;

protected:
    void CompleterLecture(const TypeNetDocJointEtablissement& ASource, TypeDocJointEtablissement& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeDocJointEtablissement& ASource, TypeNetDocJointEtablissement& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetDocumentJoint : public TNetDocumentJoint_Base {
public:
    using TNetDocumentJoint_Base::TNetDocumentJoint_Base;

protected:
    void CompleterLecture(const TypeNetDocumentJoint& ASource, TypeDocumentJoint& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeDocumentJoint& ASource, TypeNetDocumentJoint& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

// Grades files before 12: the link's fields lay flat, its texts short.
class TNetDocumentJointKORAvant12_0_0 : public TNetDocumentJointKORAvant12_0_0_Base {
public:
    using TNetDocumentJointKORAvant12_0_0_Base::TNetDocumentJointKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetDocumentJointKORAvant12_0_0& ASource, TypeDocumentJoint& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
