#ifndef VEXOPAGEMODEL_P_H
#define VEXOPAGEMODEL_P_H

class VexoPageModel;

// Base of the private records of page models; derived models hand their own record to the protected
// constructor of VexoPageModel.
class VexoPageModelPrivate
{
public:
    virtual ~VexoPageModelPrivate();

    VexoPageModel *q_ptr = nullptr;
};

#endif
