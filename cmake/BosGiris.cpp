// The entry of the rooms' link checks: each links one room whole with only
// the rooms it is allowed, so that a call into any other fails to link.
int main()
{
    return 0;
}
